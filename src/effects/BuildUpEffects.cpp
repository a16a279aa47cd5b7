// Build-up family: the uncovered part copied in place, the rest of the frame filled with a
// strip of the picture one twentieth of its width (or height) wide, taken just beyond the
// uncovered part and stretched. The strip is clamped to the picture.
#include "CopyEffects.h"

#include <algorithm>

namespace {

constexpr CopyRow kBuildUpRows[] = {
    {16, [](const CopyTerms& t) -> CopyPlan {
         return {{{0, 0, t.DX, t.H}, {0, 0, t.DX, t.H}},
                 {{t.DX, 0, t.W, t.H}, {t.DX, 0, std::min(t.DX + t.W / 20, t.W), t.H}}};
     }},
    {17, [](const CopyTerms& t) -> CopyPlan {
         return {{{t.W - t.DX, 0, t.W, t.H}, {t.W - t.DX, 0, t.W, t.H}},
                 {{0, 0, t.W - t.DX, t.H}, {std::max(t.W - t.DX - t.W / 20, 0), 0, t.W - t.DX, t.H}}};
     }},
    {33, [](const CopyTerms& t) -> CopyPlan {
         return {{{0, 0, t.W, t.DY}, {0, 0, t.W, t.DY}},
                 {{0, t.DY, t.W, t.H}, {0, t.DY, t.W, std::min(t.DY + t.H / 20, t.H)}}};
     }},
    {34, [](const CopyTerms& t) -> CopyPlan {
         return {{{0, t.H - t.DY, t.W, t.H}, {0, t.H - t.DY, t.W, t.H}},
                 {{0, 0, t.W, t.H - t.DY}, {0, std::max(t.H - t.DY - t.H / 20, 0), t.W, t.H - t.DY}}};
     }},
};

}  // namespace

CopyPlan BuildUpPlan(TShowStyle style, const EffectSizes& sizes) { return PlanFromRows(kBuildUpRows, style, sizes); }
