/*
 * Chooses, afresh on each call, a random set of squares on a grid whose step grows with the
 * progress and the smaller side, and unites them into the effect's region.
 */
#include "RandomSquaresEffects.h"

#include "Random.h"

#include <algorithm>
#include <cassert>

// Example: W = 400, H = 300 and p = 45 give 4 + 6 = 10.
int RandomSquaresStep(int W, int H, int p) { return std::max(1, p / 10 + std::min(W, H) / 50); }

std::vector<TRect> RandomSquaresRects(int W, int H, int p) {
    const int d = RandomSquaresStep(W, H, p);
    std::vector<TRect> squares;
    for (int x = 0; x < W; x += d)
        for (int y = 0; y < H; y += d)
            if (Random(100) < p) squares.push_back({x - d, y - d, x + d, y + d});
    return squares;
}

Region RandomSquaresRegion(int W, int H, int p) { return UnionOfRects(RandomSquaresRects(W, H, p)); }

Region RandomSquaresEffectRegion([[maybe_unused]] TShowStyle style, const EffectSizes& sizes, int progress) {
    assert(style == 127);
    return RandomSquaresRegion(sizes.W, sizes.H, progress);
}
