// Rectangular shred (142): a grid of rectangles growing until they meet.
#include "EffectTable.h"
#include "RectangularShredEffects.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

TEST(RectangularShred, GridOfAFrame) {
    struct Case {
        int w, h, step, p;
        ShredGrid expected;
    };
    const Case cases[] = {
        // e 36, DX 400, DY 300: a = 11, b = 8, g = 18, cells 44 x 33.
        {800, 600, 4, 50, {11, 8, 18, 44, 33}},
        // e 9: DX 80, DY 60 at 100 would meet; at 50 a = 40 div 9 = 4, b = 30 div 9 = 3, g = 4.
        {80, 60, 10, 50, {4, 3, 4, 20, 15}},
        // e 1: g = e = 1, one cell: rectangles on the four corners.
        {80, 60, 1, 50, {40, 30, 1, 80, 60}},
        // StepExtent 0 counts as 1.
        {7, 1, 4, 50, {4, 1, 1, 7, 1}},
        // Portrait: e = MulDiv(800, 4, 90) = 36 from the height; DY first.
        {600, 800, 4, 25, {4, 5, 18, 33, 44}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RectangularShredGridOf(CalcEffectSizes({0, 0, c.w, c.h}, c.step, c.p)), c.expected)
            << c.w << "x" << c.h << " step " << c.step << " at " << c.p;
}

TEST(RectangularShred, RegionIsTheUnionOfEveryGridRectangle) {
    // The region is built from strips; the oracle unites the (g + 1)^2 rectangles themselves.
    struct Case {
        int w, h, step, p;
    };
    const Case cases[] = {{80, 60, 4, 10}, {80, 60, 4, 50}, {80, 60, 4, 99}, {80, 60, 10, 37}, {80, 60, 1, 60},
                          {61, 97, 6, 45}, {7, 1, 4, 50},   {3, 2, 100, 80}, {1, 7, 2, 99}};
    for (const Case& c : cases) {
        const EffectSizes sizes = CalcEffectSizes({0, 0, c.w, c.h}, c.step, c.p);
        EXPECT_EQ(RectangularShredRegion(142, sizes, c.p), UnionOfRects(RectangularShredRects(RectangularShredGridOf(sizes))))
            << c.w << "x" << c.h << " step " << c.step << " at " << c.p;
    }
}

TEST(RectangularShred, RectanglesAreCentredOnGridPoints) {
    const ShredGrid grid{2, 1, 2, 10, 5};
    const std::vector<TRect> rects = RectangularShredRects(grid);
    ASSERT_EQ(rects.size(), 9u);
    EXPECT_EQ(rects.front(), (TRect{18, 9, 22, 11}));  // n = m = g first
    EXPECT_EQ(rects.back(), (TRect{-2, -1, 2, 1}));    // n = m = 0 last
}
