// Rotation (149, 150): a rectangle or a star turning once round over the transition.
#include "EffectTable.h"
#include "RotationEffects.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(RotatePoints, TurnsClockwiseOnTheScreenAndRoundsEachPoint) {
    struct Case {
        TPoint point;
        double theta;
        TPoint expected;
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {
        {{10, 0}, pi / 2, {0, 10}},      // x to the right turns to y downwards
        {{10, 0}, pi, {-10, 0}},
        {{10, 0}, 3 * pi / 2, {0, -10}},
        {{10, 0}, pi / 4, {7, 7}},       // 7.07
        {{3, 4}, pi / 2, {-4, 3}},
        {{1, 0}, pi / 3, {1, 1}},        // cos is 0.5000000000000001: just above the tie
        {{0, 0}, 1.0, {0, 0}},           // the centre stays
    };
    for (const Case& c : cases) {
        const TPoint point[] = {c.point};
        EXPECT_EQ(RotatePoints(point, 0, 0, c.theta)[0], c.expected) << c.point.X << ", " << c.point.Y << " by " << c.theta;
        const TPoint shifted[] = {{c.point.X + 100, c.point.Y + 50}};
        EXPECT_EQ(RotatePoints(shifted, 100, 50, c.theta)[0], (TPoint{c.expected.X + 100, c.expected.Y + 50}));
    }
}

TEST(RotationEffects, Rectangle149At25StandsOnItsSide) {
    // 800 x 600 at 25: DX 200, DY 150, turned by a right angle: 150 wide and 200 tall.
    const EffectSizes sizes = CalcEffectSizes({0, 0, 800, 600}, 4, 25);
    EXPECT_DOUBLE_EQ(RotationAngle(25), std::numbers::pi / 2);
    EXPECT_EQ(RotationOutline(149, sizes), (std::vector<TPoint>{{300, 225}, {500, 225}, {500, 375}, {300, 375}}));
    EXPECT_EQ(RotationRegion(149, sizes, 25), Region(TRect{325, 200, 475, 400}));
    // Half a turn (p = 50) maps the rectangle onto itself.
    const EffectSizes half = CalcEffectSizes({0, 0, 800, 600}, 4, 50);
    EXPECT_EQ(RotationRegion(149, half, 50), Region(TRect{200, 150, 600, 450}));
}

TEST(RotationEffects, StarHasEightPointsAndHalfATurnMapsItOntoItself) {
    const EffectSizes sizes = CalcEffectSizes({0, 0, 800, 600}, 4, 50);  // DX 400, DY 300
    const std::vector<TPoint> star = RotationOutline(150, sizes);
    EXPECT_EQ(star, (std::vector<TPoint>{{-400, 300}, {200, 150}, {400, -300}, {600, 150},
                                         {1200, 300}, {600, 450}, {400, 900}, {200, 450}}));
    EXPECT_EQ(RotationRegion(150, sizes, 50), PolygonRegion(star));
    EXPECT_TRUE(RotationRegion(150, sizes, 50).Contains(400, 300));
}

TEST(RotationEffects, FramesOnThePixelFixture) {
    const Bitmap picture = NumberedPicture(80, 60, kNewTag);
    Bitmap screen = NumberedPicture(80, 60, kOldTag);
    EffectTable[149].Proc(screen, picture, picture.Bounds(), 4, 25);  // DX 20, DY 15 standing: 15 x 20
    EXPECT_EQ(screen.Pixel(40, 30), NewAt(40, 30));
    EXPECT_EQ(screen.Pixel(33, 21), NewAt(33, 21));
    EXPECT_EQ(screen.Pixel(32, 30), OldAt(32, 30));
    EXPECT_EQ(screen.Pixel(40, 19), OldAt(40, 19));
}
