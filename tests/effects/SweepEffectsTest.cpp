// Sweep (143, 144): a sector from twelve o'clock turning by 3.6 degrees per percent.
#include "EffectTable.h"
#include "SweepEffects.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The pixel at `degrees` clockwise from twelve o'clock, `radius` from (cx, cy).
TPoint AtClockAngle(int cx, int cy, double degrees, double radius) {
    const double a = degrees * std::numbers::pi / 180;
    return {cx + int(std::lround(radius * std::sin(a))), cy - int(std::lround(radius * std::cos(a)))};
}

}  // namespace

TEST(SweepEffects, RadiusIsTheHalfDiagonalRoundedUp) {
    struct Case {
        int cx, cy, expected;
    };
    const Case cases[] = {{400, 300, 500}, {40, 30, 50}, {1, 1, 2}, {0, 0, 0}, {3, 0, 3}, {960, 540, 1102}, {1, 3, 4}};
    for (const Case& c : cases) EXPECT_EQ(SweepRadius(c.cx, c.cy), c.expected) << c.cx << ", " << c.cy;
}

TEST(SweepEffects, SectorAt25SpansTwentyFourSteps) {
    // 800 x 600 at 25: centre (400, 300), radius 500; the last arc point lies at 86.4 degrees
    // (24 steps of 3.6), the 25th step is not drawn.
    const double start = -std::numbers::pi / 2;
    const std::vector<TPoint> points = SectorPoints(400, 300, 500, 25, start, 25 * std::numbers::pi / 50 + start);
    ASSERT_EQ(points.size(), 26u);
    EXPECT_EQ(points[0], (TPoint{400, 300}));
    EXPECT_EQ(points[1], (TPoint{400, -200}));
    EXPECT_EQ(points[25], (TPoint{899, 269}));  // 400 + round(500 sin 86.4), 300 - round(500 cos 86.4)

    const Region sector = SweepRegion(143, CalcEffectSizes({0, 0, 800, 600}, 4, 25), 25);
    for (double degrees : {1.0, 45.0, 80.0, 85.0}) {
        const TPoint p = AtClockAngle(400, 300, degrees, 200);
        EXPECT_TRUE(sector.Contains(p.X, p.Y)) << degrees;
    }
    for (double degrees : {88.0, 95.0, 180.0, 270.0, 359.0, -5.0}) {
        const TPoint p = AtClockAngle(400, 300, degrees, 200);
        EXPECT_FALSE(sector.Contains(p.X, p.Y)) << degrees;
    }
    const Region anticlockwise = SweepRegion(144, CalcEffectSizes({0, 0, 800, 600}, 4, 25), 25);
    for (double degrees : {-1.0, -45.0, -80.0, -85.0}) {
        const TPoint p = AtClockAngle(400, 300, degrees, 200);
        EXPECT_TRUE(anticlockwise.Contains(p.X, p.Y)) << degrees;
    }
    EXPECT_FALSE(anticlockwise.Contains(AtClockAngle(400, 300, 45, 200).X, AtClockAngle(400, 300, 45, 200).Y));
}

TEST(SweepEffects, FirstFrameCoversNothingAndTheArcReachesTheCorners) {
    const Bitmap picture = NumberedPicture(80, 60, kNewTag);
    for (int style : {143, 144}) {
        Bitmap first = NumberedPicture(80, 60, kOldTag);
        EffectTable[style].Proc(first, picture, picture.Bounds(), 4, 1);
        EXPECT_EQ(first, NumberedPicture(80, 60, kOldTag)) << style;  // two points: no area
        Bitmap late = NumberedPicture(80, 60, kOldTag);
        EffectTable[style].Proc(late, picture, picture.Bounds(), 4, 99);
        // At 99 everything but the last 7.2 degrees is new, corners included.
        for (const TPoint corner : {TPoint{0, 59}, TPoint{79, 59}, TPoint{0, 0}, TPoint{79, 0}})
            EXPECT_EQ(late.Pixel(corner.X, corner.Y), NewAt(corner.X, corner.Y)) << style;
    }
}
