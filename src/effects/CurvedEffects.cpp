// Curved family: the new picture advances from an edge or a corner behind a convex front, a
// rounded rectangle whose far side is one half-ellipse. The rectangles reach 5 pixels beyond
// the picture along the edges they do not grow from, so no sliver of the old image is left
// along those edges.
#include "RegionEffects.h"

namespace {

constexpr RegionRow kCurvedRows[] = {
    {58, [](const EffectSizes& s) { return RoundRectRegion(-2 * s.W, -5, 2 * s.DX, s.H + 5, 2 * s.W, 2 * s.W); }},
    {59, [](const EffectSizes& s) { return RoundRectRegion(s.W - 2 * s.DX, -5, 3 * s.W, s.H + 5, 2 * s.W, 2 * s.W); }},
    {69, [](const EffectSizes& s) { return RoundRectRegion(-5, -2 * s.H, s.W + 5, 2 * s.DY, 2 * s.H, 2 * s.H); }},
    {70, [](const EffectSizes& s) { return RoundRectRegion(-5, s.H - 2 * s.DY, s.W + 5, 3 * s.H, 2 * s.H, 2 * s.H); }},
    {80, [](const EffectSizes& s) { return RoundRectRegion(-2 * s.W, -2 * s.H, 2 * s.DX, 2 * s.DY, 2 * s.W, 2 * s.H); }},
    {81, [](const EffectSizes& s) { return RoundRectRegion(s.W - 2 * s.DX, -2 * s.H, 3 * s.W, 2 * s.DY, 2 * s.W, 2 * s.H); }},
    {82, [](const EffectSizes& s) { return RoundRectRegion(-2 * s.W, s.H - 2 * s.DY, 2 * s.DX, 3 * s.H, 2 * s.W, 2 * s.H); }},
    // Rounded by a circle of radius H rather than the W by H ellipse of its siblings.
    {83, [](const EffectSizes& s) { return RoundRectRegion(s.W - 2 * s.DX, s.H - 2 * s.DY, 3 * s.W, 3 * s.H, 2 * s.H, 2 * s.H); }},
};

}  // namespace

Region CurvedRegion(TShowStyle style, const EffectSizes& sizes) { return RegionFromRows(kCurvedRows, style, sizes); }
