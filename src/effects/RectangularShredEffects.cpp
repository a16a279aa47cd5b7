/*
 * Derives a grid of rectangles centred on grid points from the frame's sizes. The union is built
 * either by listing every rectangle or, for the region, by intersecting column strips with row
 * strips.
 */
#include "RectangularShredEffects.h"

#include <cassert>
#include <cstdint>

ShredGrid RectangularShredGridOf(const EffectSizes& sizes) {
    const int e = sizes.StepExtent > 0 ? sizes.StepExtent : 1;
    ShredGrid grid;
    grid.HalfWidth = sizes.DX / e;
    grid.HalfHeight = sizes.DY / e;
    // Example: e = 8, DX = 40, DY = 30, W = 400 and H = 300 give half sizes 5 and 3 and 4 cells of
    // 100 by 75. An e of 1, 2 or 3 gives one cell.
    grid.Cells = e > 1 ? e / 2 : e;
    grid.CellWidth = sizes.W / grid.Cells;
    grid.CellHeight = sizes.H / grid.Cells;
    return grid;
}

std::vector<TRect> RectangularShredRects(const ShredGrid& grid) {
    std::vector<TRect> rects;
    // Reserves exactly (Cells + 1)^2 entries. Rectangles at m = 0 or n = 0 reach into negative
    // coordinates by the half sizes.
    rects.reserve(static_cast<std::size_t>(grid.Cells + 1) * static_cast<std::size_t>(grid.Cells + 1));
    for (int n = grid.Cells; n >= 0; --n)
        for (int m = grid.Cells; m >= 0; --m)
            rects.push_back({m * grid.CellWidth - grid.HalfWidth, n * grid.CellHeight - grid.HalfHeight,
                             m * grid.CellWidth + grid.HalfWidth, n * grid.CellHeight + grid.HalfHeight});
    return rects;
}

Region RectangularShredRegion([[maybe_unused]] TShowStyle style, const EffectSizes& sizes, int /*progress*/) {
    assert(style == 142);
    const ShredGrid grid = RectangularShredGridOf(sizes);
    // A zero half size makes every rectangle empty, so the empty region is returned at once.
    if (grid.HalfWidth <= 0 || grid.HalfHeight <= 0) return {};
    // The strips reach across the whole grid, rectangles' overhang included.
    const int gridLeft = -grid.HalfWidth;
    const int gridRight = grid.Cells * grid.CellWidth + grid.HalfWidth;
    const int gridTop = -grid.HalfHeight;
    const int gridBottom = grid.Cells * grid.CellHeight + grid.HalfHeight;
    std::vector<TRect> columns;
    std::vector<TRect> rows;
    columns.reserve(static_cast<std::size_t>(grid.Cells) + 1);
    rows.reserve(static_cast<std::size_t>(grid.Cells) + 1);
    for (int k = 0; k <= grid.Cells; ++k) {
        columns.push_back({k * grid.CellWidth - grid.HalfWidth, gridTop, k * grid.CellWidth + grid.HalfWidth, gridBottom});
        rows.push_back({gridLeft, k * grid.CellHeight - grid.HalfHeight, gridRight, k * grid.CellHeight + grid.HalfHeight});
    }
    // A pixel lies in rectangle (m, n) exactly when its x is in column m's strip and its y in row
    // n's strip, which is what the intersection keeps.
    return CombineRegions(UnionOfRects(columns), UnionOfRects(rows), RegionOp::Intersect);
}
