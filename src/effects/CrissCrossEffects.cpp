// Criss-cross family: horizontal and vertical bars at once, from BarsRegion. Where the
// horizontal and the vertical bars grow from different sides, the new picture fills in from
// two edges and the bars cross in between.
#include "RegionEffects.h"

namespace {

constexpr BarsRow kCrissCrossRows[] = {
    // Style, X / DX, Y / DY, {vertical kind, horizontal kind}, snaps at StepExtent.
    {86, 2, 2, {1, 1}, true},
    {87, 2, 2, {2, 1}, true},
    {88, 2, 2, {1, 2}, true},
    {89, 2, 2, {2, 2}, true},
    {90, 2, 2, {4, 4}, true},
    {91, 2, 2, {5, 4}, true},
    {92, 2, 2, {4, 5}, true},
    {93, 2, 2, {5, 5}, true},
    {94, 1, 1, {3, 1}, true},
    {95, 1, 1, {3, 2}, true},
    {96, 1, 1, {1, 3}, true},
    {97, 1, 1, {2, 3}, true},
    {98, 1, 1, {3, 3}, false},
    // The bars from the right and the bottom intersected with those from the left and the
    // top: at first only the squares where bars cross, in the top-right and bottom-left
    // quarters.
    {99, 2, 2, {1, 1}, true, {2, 2}},
};

}  // namespace

Region CrissCrossRegion(TShowStyle style, const EffectSizes& sizes) { return BarsFromRows(kCrissCrossRows, style, sizes); }
