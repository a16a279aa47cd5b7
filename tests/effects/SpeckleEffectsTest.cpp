// Speckle (123-126): a solid part growing from an edge with a fringe of random cells.
#include "EffectTable.h"
#include "Random.h"
#include "SpeckleEffects.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

TEST(SpeckleEffects, FringeSizes) {
    struct Case {
        int extent, length;
        SpeckleFringe expected;
    };
    const Case cases[] = {
        {100, 800, {80, 4, 20, 15}},    // 800 wide at DX 100
        {300, 600, {60, 3, 20, 15}},    // the vertical part of 800 x 600
        {10, 1920, {192, 9, 21, 16}},
        {0, 50, {5, 2, 2, 1}},          // cells at least 2 pixels
        {800, 800, {0, 2, 0, 0}},       // the solid part covers all: no fringe
        {3, 7, {0, 2, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpeckleFringeOf(c.extent, c.length), c.expected) << c.extent << " of " << c.length;
}

TEST(SpeckleEffects, FromTheRightOn800WithDX100) {
    // e 80, f 4, n 20: bands 4 rows tall every 2 rows; cells 1 and 2 always added, 3..15 with
    // chance 2/i, 16..20 with chance 1/i, nothing beyond cell 20.
    const int W = 800, H = 600, X = 100;
    std::map<int, int> cellCount;  // cell number -> times added
    const int bands = 20 * 300;  // 20 frames of bands at 0, 2, ..., 598
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RandSeed(seed);
        const std::vector<TRect> rects = SpeckleRects(X, 0, W, H, 0, 1);
        ASSERT_EQ(rects.front(), (TRect{W - X, 0, W, 602}));  // the solid parts of all bands
        for (std::size_t k = 1; k < rects.size(); ++k) {
            const TRect& r = rects[k];
            ASSERT_EQ(RectHeight(r), 4);
            ASSERT_EQ(r.Top % 2, 0);
            ASSERT_EQ(RectWidth(r), 4);
            ASSERT_EQ((W - X - r.Left) % 4, 0);
            ++cellCount[(W - X - r.Left) / 4];
        }
    }
    EXPECT_EQ(cellCount[1], bands);
    EXPECT_EQ(cellCount[2], bands);
    EXPECT_EQ(cellCount.count(21), 0u);
    EXPECT_EQ(std::prev(cellCount.end())->first, 20);
    const auto share = [&](int i) { return double(cellCount[i]) / bands; };
    EXPECT_NEAR(share(3), 2.0 / 3, 0.03);
    EXPECT_NEAR(share(10), 2.0 / 10, 0.02);
    EXPECT_NEAR(share(15), 2.0 / 15, 0.02);
    EXPECT_NEAR(share(16), 1.0 / 16, 0.015);
    EXPECT_NEAR(share(20), 1.0 / 20, 0.015);
}

TEST(SpeckleEffects, EachStyleGrowsFromItsEdge) {
    // 80 x 60 at 50: DX 40, DY 30. Horizontal: e 8, f 2, n 4 (cells 1..3 always: q = 1 up to
    // (24 div 2) div 4 = 3). Vertical: e 6, f 2, n 3, cells 1..2 always.
    struct Case {
        int style;
        TPoint solid, alwaysCell, beyondFringe, farSide;
    };
    const Case cases[] = {
        {123, {79, 10}, {38, 10}, {31, 10}, {0, 10}},
        {124, {0, 10}, {41, 10}, {48, 10}, {79, 10}},
        {125, {10, 59}, {10, 28}, {10, 23}, {10, 0}},
        {126, {10, 0}, {10, 31}, {10, 36}, {10, 59}},
    };
    const Bitmap picture = NumberedPicture(80, 60, kNewTag);
    for (const Case& c : cases)
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            RandSeed(seed);
            Bitmap screen = NumberedPicture(80, 60, kOldTag);
            EffectTable[c.style].Proc(screen, picture, picture.Bounds(), 4, 50);
            EXPECT_EQ(screen.Pixel(c.solid.X, c.solid.Y), NewAt(c.solid.X, c.solid.Y)) << c.style;
            EXPECT_EQ(screen.Pixel(c.alwaysCell.X, c.alwaysCell.Y), NewAt(c.alwaysCell.X, c.alwaysCell.Y)) << c.style;
            EXPECT_EQ(screen.Pixel(c.beyondFringe.X, c.beyondFringe.Y), OldAt(c.beyondFringe.X, c.beyondFringe.Y)) << c.style;
            EXPECT_EQ(screen.Pixel(c.farSide.X, c.farSide.Y), OldAt(c.farSide.X, c.farSide.Y)) << c.style;
        }
}

TEST(SpeckleEffects, SeededFramesRepeatAndFreshNumbersFlicker) {
    const EffectSizes sizes = CalcEffectSizes({0, 0, 800, 600}, 4, 30);
    RandSeed(7);
    const Region first = SpeckleEffectRegion(123, sizes, 30);
    const Region second = SpeckleEffectRegion(123, sizes, 30);  // fresh numbers
    RandSeed(7);
    EXPECT_EQ(SpeckleEffectRegion(123, sizes, 30), first);
    EXPECT_FALSE(first == second);
}

TEST(SpeckleEffects, BothPartsUnite) {
    // Both kinds at once: the horizontal part first, then the vertical.
    RandSeed(3);
    const Region both = SpeckleRegion(20, 10, 80, 60, 1, 2);
    EXPECT_TRUE(both.Contains(0, 30));   // solid part from the left
    EXPECT_TRUE(both.Contains(40, 59));  // solid part from the bottom
    EXPECT_FALSE(both.Contains(60, 10));
}
