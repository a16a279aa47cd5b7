/*
 * Builds the rotation styles' regions. A table gives each style an unturned outline about the
 * picture's centre, RotatePoints turns it by an angle proportional to the progress, and
 * PolygonRegion fills the turned points.
 */
#include "RotationEffects.h"

#include "IntMath.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace {

struct RotationRow {
    TShowStyle Style;
    std::vector<TPoint> (*Outline)(int cx, int cy, int DX, int DY);
};

constexpr RotationRow kRotationRows[] = {
    {149,
     [](int cx, int cy, int DX, int DY) {
         // Integer halves: an odd DX of 5 gives hx = 2, so the rectangle spans 4 pixels.
         const int hx = DX / 2, hy = DY / 2;
         return std::vector<TPoint>{{cx - hx, cy - hy}, {cx + hx, cy - hy}, {cx + hx, cy + hy}, {cx - hx, cy + hy}};
     }},
    {150,
     [](int cx, int cy, int DX, int DY) {
         const int hx = DX / 2, hy = DY / 2;
         // Long points and inner corners alternate, running left, top, right, bottom, which is
         // clockwise on the screen.
         return std::vector<TPoint>{{cx - 2 * DX, cy}, {cx - hx, cy - hy}, {cx, cy - 2 * DY}, {cx + hx, cy - hy},
                                    {cx + 2 * DX, cy}, {cx + hx, cy + hy}, {cx, cy + 2 * DY}, {cx - hx, cy + hy}};
     }},
};

}  // namespace

std::vector<TPoint> RotatePoints(std::span<const TPoint> points, int cx, int cy, double theta) {
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    std::vector<TPoint> turned;
    turned.reserve(points.size());
    for (const TPoint& p : points) {
        const double u = static_cast<double>(p.X) - cx;
        const double v = static_cast<double>(p.Y) - cy;
        // Each point is turned from its own unturned offsets, so rounding never accumulates.
        turned.push_back({cx + RoundHalfEven(u * c - v * s), cy + RoundHalfEven(u * s + v * c)});
    }
    return turned;
}

std::vector<TPoint> RotationOutline(TShowStyle style, const EffectSizes& sizes) {
    for (const RotationRow& row : kRotationRows)
        if (row.Style == style) return row.Outline(sizes.W / 2, sizes.H / 2, sizes.DX, sizes.DY);
    assert(!"style of another family");
    return {};
}

// For example, progress 25 gives pi/2 (a quarter turn) and 100 gives 2*pi.
double RotationAngle(int progress) { return progress * std::numbers::pi / 50; }

Region RotationRegion(TShowStyle style, const EffectSizes& sizes, int progress) {
    return PolygonRegion(RotatePoints(RotationOutline(style, sizes), sizes.W / 2, sizes.H / 2, RotationAngle(progress)));
}
