// Pivot (119-122): the new picture swings about a point one pixel outside a corner.
#include "EffectTable.h"
#include "IntMath.h"
#include "PivotEffects.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The mapping written out pixel by pixel, the oracle for the row-wise version.
Bitmap PivotedByDefinition(const Bitmap& old, const Bitmap& picture, int px, int py, double theta) {
    Bitmap screen = old;
    const double c = std::cos(theta), s = std::sin(theta);
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x) {
            const double u = x - px, v = y - py;
            const int sx = px + RoundHalfEven(u * c - v * s);
            const int sy = py + RoundHalfEven(u * s + v * c);
            if (sx >= 0 && sx < picture.Width() && sy >= 0 && sy < picture.Height())
                screen.SetPixel(x, y, picture.Pixel(sx, sy));
        }
    return screen;
}

Bitmap Frame(int style, int w, int h, int progress) {
    const Bitmap picture = NumberedPicture(w, h, kNewTag);
    Bitmap screen = NumberedPicture(w, h, kOldTag);
    EffectTable[style].Proc(screen, picture, picture.Bounds(), 4, progress);
    return screen;
}

}  // namespace

TEST(PivotEffects, PivotsLieOnePixelOutsideTheirCorners) {
    EXPECT_EQ(PivotPointOf(119, 80, 60), (TPoint{-1, -1}));
    EXPECT_EQ(PivotPointOf(120, 80, 60), (TPoint{-1, 60}));
    EXPECT_EQ(PivotPointOf(121, 80, 60), (TPoint{80, -1}));
    EXPECT_EQ(PivotPointOf(122, 80, 60), (TPoint{80, 60}));
    EXPECT_DOUBLE_EQ(PivotAngle(0), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(PivotAngle(50), std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(PivotAngle(99), std::numbers::pi / 200);
}

TEST(PivotImage, MatchesTheMappingPixelByPixel) {
    const int w = 37, h = 23;
    const Bitmap old = NumberedPicture(w, h, kOldTag);
    const Bitmap picture = NumberedPicture(w, h, kNewTag);
    const TPoint pivots[] = {{-1, -1}, {-1, h}, {w, -1}, {w, h}, {18, 11}, {-50, 7}};
    for (const TPoint pivot : pivots)
        for (double theta : {0.0, 0.01, 0.3, std::numbers::pi / 4, 1.2, std::numbers::pi / 2, 2.5, -0.7, 4.0}) {
            Bitmap screen = old;
            PivotImage(screen, picture, pivot.X, pivot.Y, theta);
            ASSERT_EQ(screen, PivotedByDefinition(old, picture, pivot.X, pivot.Y, theta))
                << "pivot (" << pivot.X << ", " << pivot.Y << ") angle " << theta;
        }
}

TEST(PivotEffects, FramesAtTheEdgesOfTheSwing) {
    // 119 at 99: almost in place; the old image shows in thin wedges along the left edge
    // (widening downwards) and the bottom edge (widening to the right).
    const Bitmap late = Frame(119, 80, 60, 99);
    EXPECT_EQ(late.Pixel(0, 0), NewAt(0, 0));
    EXPECT_EQ(late.Pixel(79, 0), NewAt(79, 1));
    EXPECT_EQ(late.Pixel(1, 59), NewAt(0, 59));
    EXPECT_EQ(late.Pixel(0, 59), OldAt(0, 59));    // left wedge, wide at the bottom
    EXPECT_EQ(late.Pixel(79, 59), OldAt(79, 59));  // bottom wedge, wide at the right
    EXPECT_EQ(late.Pixel(40, 30), NewAt(40, 31));
    int oldInLeftColumnTop = 0, oldInLeftColumnBottom = 0;
    for (int y = 0; y < 30; ++y) oldInLeftColumnTop += late.Pixel(0, y) == OldAt(0, y);
    for (int y = 30; y < 60; ++y) oldInLeftColumnBottom += late.Pixel(0, y) == OldAt(0, y);
    EXPECT_LT(oldInLeftColumnTop, oldInLeftColumnBottom);

    // 122 at 1: the turned picture lies wholly outside the frame.
    EXPECT_EQ(Frame(122, 80, 60, 1), NumberedPicture(80, 60, kOldTag));
    // 122 at 50: a triangle standing on the bottom edge.
    const Bitmap half = Frame(122, 80, 60, 50);
    EXPECT_EQ(half.Pixel(40, 59), NewAt(52, 31));
    for (int x = 0; x < 79; ++x) EXPECT_EQ(half.Pixel(x, 59).Blue, kNewTag) << x;
    for (int x = 0; x < 80; ++x) EXPECT_EQ(half.Pixel(x, 0), OldAt(x, 0)) << x;
}

TEST(PivotEffects, EachCornerStartsOutsideAndEndsNearlyInPlace) {
    for (int style = 119; style <= 122; ++style) {
        EXPECT_EQ(Frame(style, 40, 30, 1), NumberedPicture(40, 30, kOldTag)) << style;
        const Bitmap late = Frame(style, 40, 30, 99);
        int fromNew = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) fromNew += late.Pixel(x, y).Blue == kNewTag;
        EXPECT_GT(fromNew, 40 * 30 * 9 / 10) << style;
    }
}
