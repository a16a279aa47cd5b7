/*
 * Builds the sweep styles' regions as a fan: the centre plus one arc point per percent on a circle
 * reaching the corners, filled as a polygon. The table gives only the turning direction.
 */
#include "SweepEffects.h"

#include "IntMath.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

struct SweepRow {
    TShowStyle Style;
    int Direction;  // +1 clockwise on the screen, -1 anticlockwise
};

constexpr SweepRow kSweepRows[] = {
    {143, +1},
    {144, -1},
};

}  // namespace

std::vector<TPoint> SectorPoints(int cx, int cy, int r, int n, double start, double end) {
    std::vector<TPoint> points;
    // Room for the centre and n arc points. A non-positive n still reserves one point for the
    // centre.
    points.reserve(static_cast<std::size_t>(n > 0 ? n + 1 : 1));
    points.push_back({cx, cy});
    for (int k = 1; k <= n; ++k) {
        const double angle = start + (k - 1) * (end - start) / n;
        points.push_back({cx + RoundHalfEven(r * std::cos(angle)), cy + RoundHalfEven(r * std::sin(angle))});
    }
    return points;
}

Region SectorRegion(int cx, int cy, int r, int n, double start, double end) {
    return PolygonRegion(SectorPoints(cx, cy, r, n, start, end));
}

int SweepRadius(int cx, int cy) {
    // 64-bit squares keep large centre coordinates from overflowing int.
    const std::int64_t square = std::int64_t{cx} * cx + std::int64_t{cy} * cy;
    auto r = static_cast<std::int64_t>(std::ceil(std::sqrt(static_cast<double>(square))));
    // Settle the floating-point root on the exact integer ceiling.
    while (r * r < square) ++r;
    while (r > 0 && (r - 1) * (r - 1) >= square) --r;
    // For example, cx = 100 and cy = 50 give 12500 with a root near 111.8, so r = 112.
    return static_cast<int>(r);
}

Region SweepRegion(TShowStyle style, const EffectSizes& sizes, int progress) {
    int direction = 0;
    for (const SweepRow& row : kSweepRows)
        if (row.Style == style) direction = row.Direction;
    assert(direction != 0 && "style of another family");
    const int cx = sizes.W / 2;
    const int cy = sizes.H / 2;
    const double start = -std::numbers::pi / 2;
    // For example, progress 25 clockwise gives end = 0 (three o'clock), with arc steps of
    // (pi/2)/25.
    const double end = direction * progress * std::numbers::pi / 50 - std::numbers::pi / 2;
    return SectorRegion(cx, cy, SweepRadius(cx, cy), progress, start, end);
}
