#pragma once
// Random squares (style 127): squares on a grid, each chosen afresh every frame with a chance
// of p percent, growing with the progress.
#include "EffectContract.h"

#include <vector>

// The grid step d = p div 10 + min(W, H) div 50, at least 1; each square is 2d on a side and
// centred on its grid point.
[[nodiscard]] int RandomSquaresStep(int W, int H, int p);

// The chosen squares. Grid points x = 0, d, 2d, ... < W (outer) and y = 0, d, ... < H (inner);
// one Random(100) per grid point in that order, and the square joins when the number is
// below p.
[[nodiscard]] std::vector<TRect> RandomSquaresRects(int W, int H, int p);

// The union of RandomSquaresRects; empty when no square is chosen.
[[nodiscard]] Region RandomSquaresRegion(int W, int H, int p);

[[nodiscard]] Region RandomSquaresEffectRegion(TShowStyle style, const EffectSizes& sizes, int progress);
