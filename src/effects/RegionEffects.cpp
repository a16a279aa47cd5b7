/*
 * Looks a style up in a family's rows and builds its region from the frame's sizes.
 */
#include "RegionEffects.h"

#include <cassert>

Region RegionFromRows(std::span<const RegionRow> rows, TShowStyle style, const EffectSizes& sizes) {
    for (const RegionRow& row : rows)
        if (row.Style == style) return row.Build(sizes);
    assert(!"style of another family");
    return {};
}
