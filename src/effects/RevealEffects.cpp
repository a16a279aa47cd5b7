// Reveal family: the new picture uncovered in place, unscaled (D = S).
#include "CopyEffects.h"

namespace {

// Reveal uses the one area as both destination and source, so that part of the new picture is
// copied unscaled in place. Area is a captureless lambda passed as a template argument and is
// called twice on the same terms.
template <TRect (*Area)(const CopyTerms&)>
CopyPlan Reveal(const CopyTerms& t) {
    return {{Area(t), Area(t)}};
}

// Edge rows grow by DX or DY and corner rows by both. Styles 11, 28 and 53 open between the
// centred bounds. For example, style 6 with W = 200 and DX = 50 uncovers x 150..200 over the full
// height.
constexpr CopyRow kRevealRows[] = {
    {5, Reveal<[](const CopyTerms& t) { return TRect{0, 0, t.DX, t.H}; }>},
    {6, Reveal<[](const CopyTerms& t) { return TRect{t.W - t.DX, 0, t.W, t.H}; }>},
    {11, Reveal<[](const CopyTerms& t) { return TRect{t.XCLeft, 0, t.XCRight, t.H}; }>},
    {22, Reveal<[](const CopyTerms& t) { return TRect{0, 0, t.W, t.DY}; }>},
    {23, Reveal<[](const CopyTerms& t) { return TRect{0, t.H - t.DY, t.W, t.H}; }>},
    {28, Reveal<[](const CopyTerms& t) { return TRect{0, t.YCTop, t.W, t.YCBottom}; }>},
    {43, Reveal<[](const CopyTerms& t) { return TRect{0, 0, t.DX, t.DY}; }>},
    {44, Reveal<[](const CopyTerms& t) { return TRect{0, t.H - t.DY, t.DX, t.H}; }>},
    {45, Reveal<[](const CopyTerms& t) { return TRect{t.W - t.DX, t.H - t.DY, t.W, t.H}; }>},
    {46, Reveal<[](const CopyTerms& t) { return TRect{t.W - t.DX, 0, t.W, t.DY}; }>},
    {53, Reveal<[](const CopyTerms& t) { return TRect{t.XCLeft, t.YCTop, t.XCRight, t.YCBottom}; }>},
};

}  // namespace

CopyPlan RevealPlan(TShowStyle style, const EffectSizes& sizes) { return PlanFromRows(kRevealRows, style, sizes); }
