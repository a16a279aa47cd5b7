// Shred family: thin strips that grow across the picture with ragged ends, the ends moved at
// random in every frame.
#include "RegionEffects.h"

#include "Random.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace {

// A jitter of range c: an integer in -(c-1)..c-1, most often near 0. The number drawn first
// is added and the second subtracted (two statements, so the order of the draws is fixed).
int Jitter(int c) {
    const int added = Random(c);
    const int subtracted = Random(c);
    return added - subtracted;
}

// Strips are computed along one axis (`along`, where they grow: x for horizontal strips) and
// across the other (where they are stacked, one every 5 pixels); the vertical strips are the
// same computation with the axes exchanged.
struct StripAxes {
    bool Vertical;
    [[nodiscard]] TRect Rect(int along0, int across0, int along1, int across1) const {
        return Vertical ? TRect{across0, along0, across1, along1} : TRect{along0, across0, along1, across1};
    }
};

// `extent` grows to `length`, the picture's side along the strips; `breadth` is the side the
// strips are stacked along.
void AddStrips(std::vector<TRect>& rects, StripAxes axes, int extent, int length, int breadth, int kind) {
    if (kind == 0) return;
    const int range = extent < length ? length / 7 : 0;
    const int thickness = 5 + breadth % 5;  // the last strip reaches the far edge
    const int middle = length / 2;
    for (int off = 0; off < breadth; off += 5) {
        const int end = off + thickness;
        switch (kind) {
            case 1: rects.push_back(axes.Rect(length - extent + Jitter(range), off, length, end)); break;
            case 2: rects.push_back(axes.Rect(0, off, extent + Jitter(range), end)); break;
            case 3: {
                const int j1 = Jitter(range);
                const int j2 = Jitter(range);
                rects.push_back(axes.Rect((length - extent + j1) / 2, off, middle, end));
                rects.push_back(axes.Rect(middle, off, (length + extent + j2) / 2, end));
                break;
            }
            case 4: {
                const int j1 = Jitter(range);
                const int j2 = Jitter(range);
                rects.push_back(axes.Rect(length - (extent + j1) / 2, off, length, end));
                rects.push_back(axes.Rect(0, off, (extent + j2) / 2, end));
                break;
            }
            default: break;
        }
    }
}

struct ShredRow {
    TShowStyle Style;
    int XPerDX;
    int YPerDY;
    int VerticalKind;
    int HorizontalKind;
};

constexpr ShredRow kShredRows[] = {
    // Style, X / DX, Y / DY, vertical kind, horizontal kind.
    {65, 1, 0, 0, 1},
    {66, 1, 0, 0, 2},
    {67, 1, 0, 0, 3},
    {68, 1, 0, 0, 4},
    {76, 0, 1, 1, 0},
    {77, 0, 1, 2, 0},
    {78, 0, 1, 3, 0},
    {79, 0, 1, 4, 0},
    {100, 1, 1, 1, 1},
    {101, 1, 1, 2, 1},
    {102, 1, 1, 1, 2},
    {103, 1, 1, 2, 2},
    {104, 1, 1, 3, 1},
    {105, 1, 1, 3, 2},
    {106, 1, 1, 1, 3},
    {107, 1, 1, 2, 3},
    {108, 1, 1, 3, 3},
    {109, 1, 1, 4, 4},
};

}  // namespace

Region ShredRegion(int X, int Y, int W, int H, int verticalKind, int horizontalKind) {
    assert(verticalKind >= 0 && verticalKind <= 4 && horizontalKind >= 0 && horizontalKind <= 4);
    // Each set on its own, then one union, so that the horizontal strips' edges do not cut
    // the vertical strips into more bands while they are merged.
    std::vector<TRect> rects;
    rects.reserve(std::size_t(2 * (std::max(H, W) / 5 + 1)));
    AddStrips(rects, StripAxes{false}, X, W, H, horizontalKind);
    const Region horizontal = UnionOfRects(rects);
    rects.clear();
    AddStrips(rects, StripAxes{true}, Y, H, W, verticalKind);
    return CombineRegions(horizontal, UnionOfRects(rects), RegionOp::Union);
}

Region ShredEffectRegion(TShowStyle style, const EffectSizes& s) {
    for (const ShredRow& row : kShredRows)
        if (row.Style == style)
            return ShredRegion(row.XPerDX * s.DX, row.YPerDY * s.DY, s.W, s.H, row.VerticalKind, row.HorizontalKind);
    assert(!"style of another family");
    return {};
}
