// Squeeze family: the whole new picture scaled into a rectangle that grows from an edge, a
// corner or the centre.
#include "CopyEffects.h"

namespace {

// Squeeze pairs a growing destination with the whole picture as source, so the entire picture is
// scaled into the destination rectangle.
template <TRect (*Dest)(const CopyTerms&)>
CopyPlan Squeeze(const CopyTerms& t) {
    return {{Dest(t), t.Full()}};
}

// For example, style 1 with W = 200 and DX = 50 puts the whole picture into x 150..200 at full
// height, a quarter of its width. Styles 10, 27 and 52 grow between the centred bounds.
constexpr CopyRow kSqueezeRows[] = {
    {1, Squeeze<[](const CopyTerms& t) { return TRect{t.W - t.DX, 0, t.W, t.H}; }>},
    {2, Squeeze<[](const CopyTerms& t) { return TRect{0, 0, t.DX, t.H}; }>},
    {10, Squeeze<[](const CopyTerms& t) { return TRect{t.XCLeft, 0, t.XCRight, t.H}; }>},
    {18, Squeeze<[](const CopyTerms& t) { return TRect{0, t.H - t.DY, t.W, t.H}; }>},
    {19, Squeeze<[](const CopyTerms& t) { return TRect{0, 0, t.W, t.DY}; }>},
    {27, Squeeze<[](const CopyTerms& t) { return TRect{0, t.YCTop, t.W, t.YCBottom}; }>},
    {35, Squeeze<[](const CopyTerms& t) { return TRect{t.W - t.DX, t.H - t.DY, t.W, t.H}; }>},
    {36, Squeeze<[](const CopyTerms& t) { return TRect{t.W - t.DX, 0, t.W, t.DY}; }>},
    {37, Squeeze<[](const CopyTerms& t) { return TRect{0, 0, t.DX, t.DY}; }>},
    {38, Squeeze<[](const CopyTerms& t) { return TRect{0, t.H - t.DY, t.DX, t.H}; }>},
    {52, Squeeze<[](const CopyTerms& t) { return TRect{t.XCLeft, t.YCTop, t.XCRight, t.YCBottom}; }>},
};

}  // namespace

// Finds the style's destination in kSqueezeRows through PlanFromRows.
CopyPlan SqueezePlan(TShowStyle style, const EffectSizes& sizes) { return PlanFromRows(kSqueezeRows, style, sizes); }
