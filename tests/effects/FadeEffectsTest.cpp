// Fade (118): the two quotients of each byte are taken separately.
#include "EffectTable.h"
#include "FadeEffects.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

TEST(BlendImages, TakesTheTwoQuotientsSeparately) {
    struct Case {
        std::uint8_t oldByte, newByte;
        int p;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {201, 99, 50, 149},  // 100 + 49, not the rounded mean 150
        {255, 255, 50, 254}, // 127 + 127: full white dips by one halfway
        {255, 255, 1, 254},  // 252 + 2
        {10, 200, 0, 10},    {10, 200, 100, 200},
        {0, 255, 99, 252},   {255, 0, 99, 2},
        {255, 255, 99, 254}, // 2 + 252
        {7, 93, 33, 34},     // 4 + 30
    };
    for (const Case& c : cases) {
        Bitmap screen(2, 1, RgbColor(c.oldByte, c.oldByte, c.oldByte));
        const Bitmap picture(2, 1, RgbColor(c.newByte, 0, c.newByte));
        BlendImages(screen, picture, c.p);
        const std::uint8_t greenExpected = static_cast<std::uint8_t>((c.oldByte * (100 - c.p)) / 100);
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(screen.Pixel(x, 0), RgbColor(c.expected, greenExpected, c.expected))
                << int(c.oldByte) << " " << int(c.newByte) << " at " << c.p;
    }
}

TEST(BlendImages, EveryByteOfEveryRowAgainstTheFormula) {
    // Odd width, so the vector loops' tails are reached; every byte pair of the fixtures.
    const int w = 37, h = 11;
    const Bitmap old = NumberedPicture(w, h, kOldTag);
    const Bitmap picture = NumberedPicture(w, h, kNewTag);
    for (int p : {1, 17, 50, 83, 99}) {
        Bitmap screen = old;
        EffectTable[118].Proc(screen, picture, picture.Bounds(), 4, p);
        for (int y = 0; y < h; ++y)
            for (int i = 0; i < w * 3; ++i) {
                const int expected = (old.Row(y)[i] * (100 - p)) / 100 + (picture.Row(y)[i] * p) / 100;
                ASSERT_EQ(screen.Row(y)[i], expected) << "row " << y << " byte " << i << " at " << p;
            }
    }
}

TEST(BlendImages, AllByteProductsAgainstTheFormula) {
    // The division by 100 is a multiply and shift: check it on every byte at every percentage.
    Bitmap screen(256, 101);
    Bitmap picture(256, 101);
    for (int p = 0; p <= 100; ++p) {
        for (int y = 0; y <= 100; ++y)
            for (int x = 0; x < 256; ++x) {
                screen.SetPixel(x, y, RgbColor(std::uint8_t(x), std::uint8_t(255 - x), std::uint8_t(y)));
                picture.SetPixel(x, y, RgbColor(std::uint8_t(y), std::uint8_t(x), std::uint8_t(255 - x)));
            }
        const Bitmap before = screen;
        BlendImages(screen, picture, p);
        for (int y = 0; y <= 100; ++y)
            for (int i = 0; i < 256 * 3; ++i)
                ASSERT_EQ(screen.Row(y)[i], (before.Row(y)[i] * (100 - p)) / 100 + (picture.Row(y)[i] * p) / 100)
                    << p;
    }
}
