#pragma once
// Rectangles (styles 145-148): even slats growing from their centre lines across the
// picture, united with uneven blinds along it, so a lattice of rectangles fills in.
#include "BlindEffects.h"

// The two slat sets of a rectangles style: first the even slats that grow from their centre
// lines, then the growing-period set.
struct RectanglesSets {
    SlatSet Slats;
    SlatSet Second;
};

[[nodiscard]] RectanglesSets RectanglesSetsOf(TShowStyle style);

// The region of a rectangles style: the union of both sets.
[[nodiscard]] Region RectanglesRegion(TShowStyle style, const EffectSizes& sizes, int progress);
