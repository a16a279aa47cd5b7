#pragma once
// Rectangular shred (style 142): a square grid of rectangles centred on the grid points,
// growing until they meet.
#include "EffectContract.h"

#include <vector>

// The grid of one frame. Rectangle (m, n), 0 <= m, n <= Cells, is
//   (m*CellWidth - HalfWidth, n*CellHeight - HalfHeight, m*CellWidth + HalfWidth, n*CellHeight + HalfHeight).
struct ShredGrid {
    int HalfWidth = 0;   // DX div e, e = StepExtent
    int HalfHeight = 0;  // DY div e
    int Cells = 0;       // g = e div 2 when e > 1, else e
    int CellWidth = 0;   // W div g
    int CellHeight = 0;  // H div g
    friend constexpr bool operator==(const ShredGrid&, const ShredGrid&) = default;
};

// A StepExtent of 0 (a longer side times Step below 45) counts as 1: the coarsest grid, one
// rectangle on each corner growing by DX and DY, so no division by 0 and the frame still
// advances.
[[nodiscard]] ShredGrid RectangularShredGridOf(const EffectSizes& sizes);

// Every rectangle of the grid, rows n = g down to 0 and inside them columns m = g down to 0.
// (g + 1)^2 rectangles: for tests and small grids; the region below does not list them.
[[nodiscard]] std::vector<TRect> RectangularShredRects(const ShredGrid& grid);

// The union of the grid's rectangles. Every column of the grid meets every row, so the union
// is the set of pixels lying both in a column strip and in a row strip: built as the
// intersection of two unions of g + 1 strips each instead of (g + 1)^2 rectangles.
[[nodiscard]] Region RectangularShredRegion(TShowStyle style, const EffectSizes& sizes, int progress);
