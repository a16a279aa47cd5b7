#pragma once
// Blinds (styles 136-141): slats repeating with a fixed period, each opening to the same
// share of its period. The slat sets are shared with the rectangles (styles 145-148).
#include "EffectContract.h"

#include <vector>

enum class SlatAxis {
    Columns,  // full-height slats repeating along x
    Rows,     // full-width slats repeating along y
};

enum class SlatOrigin {
    NearEdge,    // slat k covers k*P .. k*P + (p*P) div 100, while k*P < length
    FarEdge,     // slat k covers length - k*P - (p*P) div 100 .. length - k*P, while length - k*P >= 0
    CentreLine,  // slat k covers P div 2 + k*P -+ (p*P) div 200, while its start < length
};

enum class SlatPeriod {
    Even,     // the axis length div StepExtent: about 90 / Step pixels on the longer side
    Growing,  // DX for columns, DY for rows: many thin slats early, few wide ones late
};

struct SlatSet {
    SlatAxis Axis;
    SlatOrigin Origin;
    SlatPeriod Period;
};

// The period of a slat set on a frame; 0 where the set has none (StepExtent 0, an axis
// shorter than StepExtent, or a growing extent of 0).
[[nodiscard]] int SlatPeriodOf(const SlatSet& set, const EffectSizes& sizes);

// The slats of a set at progress p, in order k = 0, 1, .... A period of 0 stands for one
// period over the whole axis: a single slat that opens like a reveal, so the frame still
// advances and no loop steps by 0.
[[nodiscard]] std::vector<TRect> SlatRects(const SlatSet& set, const EffectSizes& sizes, int p);

// The region of a blind style (136-141): the union of its slats.
[[nodiscard]] Region BlindRegion(TShowStyle style, const EffectSizes& sizes, int progress);
