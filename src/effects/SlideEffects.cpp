// Slide family: the new picture at its own size moving in from an edge or a corner; the part
// of the destination beyond the frame is not drawn.
#include "CopyEffects.h"

namespace {

template <TRect (*Dest)(const CopyTerms&)>
CopyPlan Slide(const CopyTerms& t) {
    return {{Dest(t), t.Full()}};
}

constexpr CopyRow kSlideRows[] = {
    {3, Slide<[](const CopyTerms& t) { return TRect{t.W - t.DX, 0, 2 * t.W - t.DX, t.H}; }>},
    {4, Slide<[](const CopyTerms& t) { return TRect{t.DX - t.W, 0, t.DX, t.H}; }>},
    {20, Slide<[](const CopyTerms& t) { return TRect{0, t.H - t.DY, t.W, 2 * t.H - t.DY}; }>},
    {21, Slide<[](const CopyTerms& t) { return TRect{0, t.DY - t.H, t.W, t.DY}; }>},
    {39, Slide<[](const CopyTerms& t) { return TRect{t.W - t.DX, t.H - t.DY, 2 * t.W - t.DX, 2 * t.H - t.DY}; }>},
    {40, Slide<[](const CopyTerms& t) { return TRect{t.W - t.DX, t.DY - t.H, 2 * t.W - t.DX, t.DY}; }>},
    {41, Slide<[](const CopyTerms& t) { return TRect{t.DX - t.W, t.DY - t.H, t.DX, t.DY}; }>},
    {42, Slide<[](const CopyTerms& t) { return TRect{t.DX - t.W, t.H - t.DY, t.DX, 2 * t.H - t.DY}; }>},
};

}  // namespace

CopyPlan SlidePlan(TShowStyle style, const EffectSizes& sizes) { return PlanFromRows(kSlideRows, style, sizes); }
