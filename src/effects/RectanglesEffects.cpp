/*
 * Maps each rectangles style to two slat sets: even slats from centre lines across one axis, and
 * growing-period slats from an edge along the other. The style's region is built by listing both
 * sets' rectangles and uniting them.
 */
#include "RectanglesEffects.h"

#include <cassert>

namespace {

struct RectanglesRow {
    TShowStyle Style;
    RectanglesSets Sets;
};

constexpr RectanglesRow kRectanglesRows[] = {
    {145, {{SlatAxis::Rows, SlatOrigin::CentreLine, SlatPeriod::Even}, {SlatAxis::Columns, SlatOrigin::NearEdge, SlatPeriod::Growing}}},
    {146, {{SlatAxis::Rows, SlatOrigin::CentreLine, SlatPeriod::Even}, {SlatAxis::Columns, SlatOrigin::FarEdge, SlatPeriod::Growing}}},
    {147, {{SlatAxis::Columns, SlatOrigin::CentreLine, SlatPeriod::Even}, {SlatAxis::Rows, SlatOrigin::NearEdge, SlatPeriod::Growing}}},
    {148, {{SlatAxis::Columns, SlatOrigin::CentreLine, SlatPeriod::Even}, {SlatAxis::Rows, SlatOrigin::FarEdge, SlatPeriod::Growing}}},
};

}  // namespace

RectanglesSets RectanglesSetsOf(TShowStyle style) {
    for (const RectanglesRow& row : kRectanglesRows)
        if (row.Style == style) return row.Sets;
    assert(!"style of another family");
    // Outside the family the assert fires; without asserts, style 145's sets are returned.
    return kRectanglesRows[0].Sets;
}

Region RectanglesRegion(TShowStyle style, const EffectSizes& sizes, int progress) {
    const RectanglesSets sets = RectanglesSetsOf(style);
    std::vector<TRect> rects = SlatRects(sets.Slats, sizes, progress);
    const std::vector<TRect> second = SlatRects(sets.Second, sizes, progress);
    // The second set's rectangles are appended to the first's, so one UnionOfRects call merges
    // both sets, overlaps included.
    rects.insert(rects.end(), second.begin(), second.end());
    return UnionOfRects(rects);
}
