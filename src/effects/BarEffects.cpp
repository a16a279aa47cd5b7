// Bars family and the bar builder it shares with the criss-cross family: 5-pixel bars every
// 10 pixels that grow across the picture, in one or two phases.
#include "RegionEffects.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace {

// Bars are computed along one axis (`along`, where they grow: x for horizontal bars) and
// across the other (where they are stacked, one every 10 pixels); the vertical bars are the
// same computation with the axes exchanged.
struct BarAxes {
    bool Vertical;
    [[nodiscard]] TRect Rect(int along0, int across0, int along1, int across1) const {
        return Vertical ? TRect{across0, along0, across1, along1} : TRect{along0, across0, along1, across1};
    }
};

// `extent` grows to `length` (the bars' full length) in the first phase and on to 2 * length
// in the second; `breadth` is the side the bars are stacked along.
void AddBars(std::vector<TRect>& rects, BarAxes axes, int extent, int length, int breadth, int kind, int snap) {
    if (kind == 0) return;
    if (extent <= length) {
        if (length < extent + snap) extent = length;
        for (int i = 0; i < breadth + 5; i += 10) {
            switch (kind) {
                case 1:
                case 5: rects.push_back(axes.Rect(length - extent, i, length, i + 5)); break;
                case 2:
                case 4: rects.push_back(axes.Rect(0, i, extent, i + 5)); break;
                case 3:
                    rects.push_back(axes.Rect(length - extent, i, length, i + 5));
                    rects.push_back(axes.Rect(0, i + 5, extent, i + 10));
                    break;
                default: break;
            }
        }
        return;
    }
    // Second phase: the first set is complete; the bars between them grow. Kind 3 has no
    // second set: its effects never take it past the first phase.
    for (int i = 5; i < breadth + 5; i += 10) {
        rects.push_back(axes.Rect(0, i - 5, length, i));
        switch (kind) {
            case 1:
            case 4: rects.push_back(axes.Rect(2 * length - extent, i, length, i + 5)); break;
            case 2:
            case 5: rects.push_back(axes.Rect(0, i, extent - length, i + 5)); break;
            default: break;
        }
    }
}

constexpr BarsRow kBarRows[] = {
    // Style, X / DX, Y / DY, {vertical kind, horizontal kind}, snaps at StepExtent.
    {60, 2, 0, {0, 1}, true},
    {61, 2, 0, {0, 2}, true},
    {62, 2, 0, {0, 4}, true},
    {63, 2, 0, {0, 5}, true},
    {64, 1, 0, {0, 3}, false},
    {71, 0, 2, {1, 0}, true},
    {72, 0, 2, {2, 0}, true},
    {73, 0, 2, {4, 0}, true},
    {74, 0, 2, {5, 0}, true},
    {75, 0, 1, {3, 0}, false},
};

}  // namespace

Region BarsRegion(int X, int Y, int W, int H, int verticalKind, int horizontalKind, int snap) {
    assert(verticalKind >= 0 && verticalKind <= 5 && horizontalKind >= 0 && horizontalKind <= 5);
    // Each set on its own, then one union: the horizontal bars lie in separate bands and the
    // vertical ones share one to three, so both unions are cheap, and the final merge touches
    // each band of the result once.
    std::vector<TRect> rects;
    rects.reserve(std::size_t(std::max(H, W) / 5 + 4));
    AddBars(rects, BarAxes{false}, X, W, H, horizontalKind, snap);
    const Region horizontal = UnionOfRects(rects);
    rects.clear();
    AddBars(rects, BarAxes{true}, Y, H, W, verticalKind, snap);
    return CombineRegions(horizontal, UnionOfRects(rects), RegionOp::Union);
}

Region BarsFromRows(std::span<const BarsRow> rows, TShowStyle style, const EffectSizes& s) {
    for (const BarsRow& row : rows) {
        if (row.Style != style) continue;
        const int x = row.XPerDX * s.DX;
        const int y = row.YPerDY * s.DY;
        const int snap = row.SnapsAtStepExtent ? s.StepExtent : 0;
        Region bars = BarsRegion(x, y, s.W, s.H, row.Kinds.Vertical, row.Kinds.Horizontal, snap);
        if (row.IntersectKinds.Vertical == 0 && row.IntersectKinds.Horizontal == 0) return bars;
        return CombineRegions(
            bars, BarsRegion(x, y, s.W, s.H, row.IntersectKinds.Vertical, row.IntersectKinds.Horizontal, snap),
            RegionOp::Intersect);
    }
    assert(!"style of another family");
    return {};
}

Region BarRegion(TShowStyle style, const EffectSizes& sizes) { return BarsFromRows(kBarRows, style, sizes); }
