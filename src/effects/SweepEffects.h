#pragma once
// Sweep (styles 143, 144): a sector from twelve o'clock that turns once round the centre over
// the transition, clockwise or anticlockwise on the screen (y points down).
#include "EffectContract.h"

#include <vector>

// The sector's outline: the centre, then for k = 1..n the arc point
//   (cx + round(r cos tk), cy + round(r sin tk)),  tk = start + (k - 1) * (end - start) / n,
// rounded to nearest with ties to even. The last arc point lies one angle step short of the
// end angle. n <= 0 gives the centre alone.
[[nodiscard]] std::vector<TPoint> SectorPoints(int cx, int cy, int r, int n, double start, double end);

// The polygon through SectorPoints, filled by the winding rule; fewer than three points (n < 2)
// cover nothing.
[[nodiscard]] Region SectorRegion(int cx, int cy, int r, int n, double start, double end);

// The sweep's radius: the half diagonal rounded up, ceil(sqrt(cx^2 + cy^2)), so the arc
// reaches the corners.
[[nodiscard]] int SweepRadius(int cx, int cy);

// The region of a sweep style at a progress: n = p arc points from -pi/2, each percent
// adding pi/50 in the style's direction.
[[nodiscard]] Region SweepRegion(TShowStyle style, const EffectSizes& sizes, int progress);
