// Random squares (127): squares on a grid, each chosen with a chance of p percent.
#include "EffectTable.h"
#include "Random.h"
#include "RandomSquaresEffects.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

TEST(RandomSquares, GridStep) {
    struct Case {
        int w, h, p, expected;
    };
    const Case cases[] = {{800, 600, 1, 12}, {800, 600, 55, 17}, {80, 60, 50, 6},
                          {1920, 1080, 99, 30}, {1, 1, 1, 1}, {7, 1, 9, 1}};
    for (const Case& c : cases) EXPECT_EQ(RandomSquaresStep(c.w, c.h, c.p), c.expected) << c.w << "x" << c.h << " " << c.p;
}

TEST(RandomSquares, OneDrawPerGridPointInOrder) {
    // 80 x 60 at 50: d = 6, grid points 14 x 10, column by column.
    RandSeed(11);
    const std::vector<TRect> squares = RandomSquaresRects(80, 60, 50);
    const int after = Random(1000000);
    RandSeed(11);
    std::vector<TRect> expected;
    for (int x = 0; x < 80; x += 6)
        for (int y = 0; y < 60; y += 6)
            if (Random(100) < 50) expected.push_back({x - 6, y - 6, x + 6, y + 6});
    EXPECT_EQ(squares, expected);
    EXPECT_EQ(Random(1000000), after);
    EXPECT_GT(squares.size(), 40u);
    EXPECT_LT(squares.size(), 100u);
}

TEST(RandomSquares, WhenNoSquareIsChosenTheFrameStaysOld) {
    // 7 x 3 at 1: d = 1, 21 grid points, each chosen with a chance of 1 %: most frames choose
    // none and stay old; the others draw their squares.
    const Bitmap picture = NumberedPicture(7, 3, kNewTag);
    const Bitmap old = NumberedPicture(7, 3, kOldTag);
    int unchanged = 0, drawn = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        RandSeed(seed);
        Bitmap screen = old;
        EffectTable[127].Proc(screen, picture, picture.Bounds(), 4, 1);
        RandSeed(seed);
        const bool noneChosen = RandomSquaresRects(7, 3, 1).empty();
        EXPECT_EQ(screen == old, noneChosen) << seed;
        (noneChosen ? unchanged : drawn) += 1;
    }
    EXPECT_GT(unchanged, 30);
    EXPECT_GT(drawn, 0);
}

TEST(RandomSquares, NoChanceNoSquaresFullChanceAllSquares) {
    EXPECT_TRUE(RandomSquaresRegion(80, 60, 0).IsEmpty());
    // At 100: d = 11, grid points up to (77, 55), squares 22 on a side.
    EXPECT_EQ(RandomSquaresRegion(80, 60, 100), Region(TRect{-11, -11, 88, 66}));
}
