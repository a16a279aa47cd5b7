#include "SpeckleEffects.h"

#include "Random.h"

#include <algorithm>
#include <cassert>

namespace {

struct SpeckleRow {
    TShowStyle Style;
    int VerticalKind;
    int HorizontalKind;
};

constexpr SpeckleRow kSpeckleRows[] = {
    {123, 0, 1},  // from the right
    {124, 0, 2},  // from the left
    {125, 1, 0},  // from the bottom
    {126, 2, 0},  // from the top
};

// One part along an axis. Positions run along the growth axis ("depth", 0..length) and
// across it ("band", 0..across); `place` turns (depth from, depth to, band from, band to)
// into a frame rectangle, so both axes share this walk.
template <typename Place>
void AddPart(int extent, int length, int across, bool fromFarEnd, Place place, std::vector<TRect>& rects) {
    const SpeckleFringe fringe = SpeckleFringeOf(extent, length);
    const int f = fringe.Cell;
    const int bandStep = f / 2;  // f >= 2, so the walk always advances
    // The bands' solid parts overlap by half a band and so unite into one rectangle across
    // all bands; it is listed once, ahead of the cells.
    int lastBand = 0;
    for (int t = 0; t < across; t += bandStep) lastBand = t;
    if (across > 0) {
        if (fromFarEnd)
            rects.push_back(place(length - extent, length, 0, lastBand + f));
        else
            rects.push_back(place(0, extent, 0, lastBand + f));
    }
    for (int t = 0; t < across; t += bandStep) {
        for (int i = fringe.Cells; i >= 1; --i) {
            const int chance = i <= fringe.NearCells ? 1 : 0;
            if (Random(i) > chance) continue;
            if (fromFarEnd)
                rects.push_back(place(length - extent - i * f, length - extent - i * f + f, t, t + f));
            else
                rects.push_back(place(extent + (i - 1) * f, extent + i * f, t, t + f));
        }
    }
}

}  // namespace

SpeckleFringe SpeckleFringeOf(int extent, int length) {
    SpeckleFringe fringe;
    fringe.Width = extent < length ? length / 10 : 0;
    fringe.Cell = std::max(2, fringe.Width / 20);
    fringe.Cells = fringe.Width / fringe.Cell;
    fringe.NearCells = ((3 * fringe.Width) / fringe.Cell) / 4;
    return fringe;
}

std::vector<TRect> SpeckleRects(int X, int Y, int W, int H, int verticalKind, int horizontalKind) {
    std::vector<TRect> rects;
    if (horizontalKind != 0)
        AddPart(X, W, H, horizontalKind == 1,
                [](int from, int to, int bandFrom, int bandTo) { return TRect{from, bandFrom, to, bandTo}; }, rects);
    if (verticalKind != 0)
        AddPart(Y, H, W, verticalKind == 1,
                [](int from, int to, int bandFrom, int bandTo) { return TRect{bandFrom, from, bandTo, to}; }, rects);
    return rects;
}

Region SpeckleRegion(int X, int Y, int W, int H, int verticalKind, int horizontalKind) {
    return UnionOfRects(SpeckleRects(X, Y, W, H, verticalKind, horizontalKind));
}

Region SpeckleEffectRegion(TShowStyle style, const EffectSizes& sizes, int /*progress*/) {
    for (const SpeckleRow& row : kSpeckleRows)
        if (row.Style == style)
            return SpeckleRegion(sizes.DX, sizes.DY, sizes.W, sizes.H, row.VerticalKind, row.HorizontalKind);
    assert(!"style of another family");
    return {};
}
