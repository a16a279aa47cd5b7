/*
 * Builds the open region of the blind styles 136 to 141. Each style names a set of slats along
 * columns or rows. BlindRegion unions the slat rectangles for a progress given in percent.
 * SlatPeriodOf gives the distance between slats, and SlatRects lays slats at that distance from
 * the near edge, from the far edge or around centre lines, opening each to that percentage of the
 * period.
 */
#include "BlindEffects.h"

#include <cassert>
#include <cstdint>

namespace {

struct BlindRow {
    TShowStyle Style;
    SlatSet Slats;
};

constexpr BlindRow kBlindRows[] = {
    {136, {SlatAxis::Columns, SlatOrigin::NearEdge, SlatPeriod::Even}},
    {137, {SlatAxis::Rows, SlatOrigin::NearEdge, SlatPeriod::Even}},
    {138, {SlatAxis::Columns, SlatOrigin::NearEdge, SlatPeriod::Growing}},
    {139, {SlatAxis::Columns, SlatOrigin::FarEdge, SlatPeriod::Growing}},
    {140, {SlatAxis::Rows, SlatOrigin::NearEdge, SlatPeriod::Growing}},
    {141, {SlatAxis::Rows, SlatOrigin::FarEdge, SlatPeriod::Growing}},
};

// A slat spanning first..last along the set's axis and the whole frame across it.
TRect SlatAlong(SlatAxis axis, std::int64_t first, std::int64_t last, const EffectSizes& sizes) {
    if (axis == SlatAxis::Columns) return {int(first), 0, int(last), sizes.H};
    return {0, int(first), sizes.W, int(last)};
}

}  // namespace

int SlatPeriodOf(const SlatSet& set, const EffectSizes& sizes) {
    const bool columns = set.Axis == SlatAxis::Columns;
    // Even divides the side into StepExtent slats: W 800 and StepExtent 20 give a period of 40.
    if (set.Period == SlatPeriod::Growing) return columns ? sizes.DX : sizes.DY;
    if (sizes.StepExtent <= 0) return 0;
    return (columns ? sizes.W : sizes.H) / sizes.StepExtent;
}

std::vector<TRect> SlatRects(const SlatSet& set, const EffectSizes& sizes, int p) {
    const std::int64_t length = set.Axis == SlatAxis::Columns ? sizes.W : sizes.H;
    std::vector<TRect> slats;
    if (length <= 0) return slats;
    std::int64_t period = SlatPeriodOf(set, sizes);
    // A period of zero gives one slat over the whole length and keeps the loops from stepping by
    // zero.
    if (period <= 0) period = length;
    // This is 64-bit arithmetic; with period 40 and p 50, slats cover [0,20), [40,60) and so on.
    const std::int64_t open = (p * period) / 100;
    slats.reserve(static_cast<std::size_t>(length / period + 2));
    switch (set.Origin) {
    case SlatOrigin::NearEdge:
        for (std::int64_t start = 0; start < length; start += period)
            slats.push_back(SlatAlong(set.Axis, start, start + open, sizes));
        break;
    case SlatOrigin::FarEdge:
        // Counts back from the far edge, so the slats line up with length rather than with 0.
        for (std::int64_t end = length; end >= 0; end -= period)
            slats.push_back(SlatAlong(set.Axis, end - open, end, sizes));
        break;
    case SlatOrigin::CentreLine: {
        // Half the open width lies on each side of a centre, so p percent of each period is still
        // open.
        const std::int64_t half = (p * period) / 200;
        for (std::int64_t centre = period / 2; centre - half < length; centre += period)
            slats.push_back(SlatAlong(set.Axis, centre - half, centre + half, sizes));
        break;
    }
    }
    return slats;
}

Region BlindRegion(TShowStyle style, const EffectSizes& sizes, int progress) {
    for (const BlindRow& row : kBlindRows)
        if (row.Style == style) return UnionOfRects(SlatRects(row.Slats, sizes, progress));
    assert(!"style of another family");
    return {};
}
