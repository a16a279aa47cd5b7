// Unroll family: the uncovered part is preceded by a roll that shows, mirrored, the strip of
// the picture lying just beyond it, as if the picture were unrolled from a roll lying on it.
// The mirrored copy comes first, so the uncovered part, copied last, is never covered by the
// roll's extra pixel.
#include "CopyEffects.h"

namespace {

constexpr CopyRow kUnrollRows[] = {
    {14, [](const CopyTerms& t) -> CopyPlan {
         const int u = t.DX + UnrollRollWidth(t.DX, t.W);
         return {{{t.DX, 0, u, t.H}, {u, 0, 2 * u - t.DX, t.H}, Mirror::Horizontally},
                 {{0, 0, t.DX, t.H}, {0, 0, t.DX, t.H}}};
     }},
    {15, [](const CopyTerms& t) -> CopyPlan {
         const int e = t.W - t.DX;
         const int l = e - UnrollRollWidth(t.DX, t.W);
         return {{{l, 0, e, t.H}, {2 * l - e, 0, l, t.H}, Mirror::Horizontally},
                 {{e, 0, t.W, t.H}, {e, 0, t.W, t.H}}};
     }},
    {31, [](const CopyTerms& t) -> CopyPlan {
         const int v = t.DY + UnrollRollWidth(t.DY, t.H);
         return {{{0, t.DY, t.W, v}, {0, v, t.W, 2 * v - t.DY}, Mirror::Vertically},
                 {{0, 0, t.W, t.DY}, {0, 0, t.W, t.DY}}};
     }},
    {32, [](const CopyTerms& t) -> CopyPlan {
         const int f = t.H - t.DY;
         const int top = f - UnrollRollWidth(t.DY, t.H);
         return {{{0, top, t.W, f}, {0, 2 * top - f, t.W, top}, Mirror::Vertically},
                 {{0, f, t.W, t.H}, {0, f, t.W, t.H}}};
     }},
};

}  // namespace

CopyPlan UnrollPlan(TShowStyle style, const EffectSizes& sizes) { return PlanFromRows(kUnrollRows, style, sizes); }
