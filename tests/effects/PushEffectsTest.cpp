// Push (128-135): the old image moves (or is squeezed) within the frame itself while the new
// picture enters from the other side.
#include "EffectTable.h"
#include "PushEffects.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

TEST(PushPlan, CopiesOnALandscapePicture) {
    struct Case {
        int style;
        PushCopies expected;
    };
    // 800 x 600 at 25: DX 200, DY 150.
    const Case cases[] = {
        {128, {{200, 0, 800, 600}, {0, 0, 600, 600}, {0, 0, 200, 600}, {600, 0, 800, 600}}},
        {129, {{0, 0, 600, 600}, {200, 0, 800, 600}, {600, 0, 800, 600}, {0, 0, 200, 600}}},
        {130, {{200, 0, 800, 600}, {0, 0, 800, 600}, {0, 0, 200, 600}, {600, 0, 800, 600}}},
        {131, {{0, 0, 600, 600}, {0, 0, 800, 600}, {600, 0, 800, 600}, {0, 0, 200, 600}}},
        {132, {{0, 150, 800, 600}, {0, 0, 800, 450}, {0, 0, 800, 150}, {0, 450, 800, 600}}},
        {133, {{0, 0, 800, 450}, {0, 150, 800, 600}, {0, 450, 800, 600}, {0, 0, 800, 150}}},
        {134, {{0, 150, 800, 600}, {0, 0, 800, 600}, {0, 0, 800, 150}, {0, 450, 800, 600}}},
        {135, {{0, 0, 800, 450}, {0, 0, 800, 600}, {0, 450, 800, 600}, {0, 0, 800, 150}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PushPlan(TShowStyle(c.style), CalcEffectSizes({0, 0, 800, 600}, 4, 25)), c.expected) << c.style;
}

TEST(PushEffects, FramesShowWhereEachPixelCameFrom) {
    // 80 x 60 at 25: DX 20, DY 15. Each row: style, a frame pixel and its expected source.
    struct Case {
        int style, x, y;
        Color24 expected;
    };
    const Case cases[] = {
        {128, 20, 7, OldAt(0, 7)},   {128, 79, 7, OldAt(59, 7)},  // old image moved right by DX
        {128, 0, 7, NewAt(60, 7)},   {128, 19, 7, NewAt(79, 7)},  // the new picture's right end
        {129, 0, 3, OldAt(20, 3)},   {129, 59, 3, OldAt(79, 3)},
        {129, 60, 3, NewAt(0, 3)},   {129, 79, 3, NewAt(19, 3)},
        {130, 20, 5, OldAt(0, 5)},   {130, 79, 5, OldAt(79, 5)},  // whole old image squeezed
        {131, 0, 5, OldAt(0, 5)},    {131, 59, 5, OldAt(79, 5)},
        {132, 40, 15, OldAt(40, 0)}, {132, 40, 59, OldAt(40, 44)}, {132, 40, 0, NewAt(40, 45)},
        {133, 40, 0, OldAt(40, 15)}, {133, 40, 45, NewAt(40, 0)},
        {134, 40, 15, OldAt(40, 0)}, {134, 40, 59, OldAt(40, 59)},
        {135, 40, 0, OldAt(40, 0)},  {135, 40, 44, OldAt(40, 59)}, {135, 40, 59, NewAt(40, 14)},
    };
    const Bitmap picture = NumberedPicture(80, 60, kNewTag);
    for (const Case& c : cases) {
        Bitmap screen = NumberedPicture(80, 60, kOldTag);
        EffectTable[c.style].Proc(screen, picture, picture.Bounds(), 4, 25);
        EXPECT_EQ(screen.Pixel(c.x, c.y), c.expected) << c.style << " at (" << c.x << ", " << c.y << ")";
    }
}

TEST(PushEffects, Push128AtAQuarterOnAFullFrame) {
    // 800 x 600 at 25: the old image shifted 200 to the right (its right quarter gone), the
    // new picture's right quarter at the left. Rows are compared as byte runs, tags in red.
    Bitmap old(800, 600), picture(800, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            old.SetPixel(x, y, RgbColor(kOldTag, std::uint8_t(x), std::uint8_t(x >> 8)));
            picture.SetPixel(x, y, RgbColor(kNewTag, std::uint8_t(x), std::uint8_t(x >> 8)));
        }
    Bitmap screen = old;
    EffectTable[128].Proc(screen, picture, picture.Bounds(), 4, 25);
    for (int y : {0, 299, 599})
        for (int x = 0; x < 800; ++x) {
            const Color24 expected = x < 200 ? picture.Pixel(600 + x, y) : old.Pixel(x - 200, y);
            ASSERT_EQ(screen.Pixel(x, y), expected) << x << ", " << y;
        }
}
