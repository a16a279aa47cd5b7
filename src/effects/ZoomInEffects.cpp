// Zoom-in family: a growing part of the new picture, enlarged onto a destination larger than
// the frame that shrinks to the picture's own place. Only the part of D inside the frame is
// written; the scale follows from the whole of D and S.
#include "CopyEffects.h"

namespace {

constexpr CopyRow kZoomInRows[] = {
    {7, [](const CopyTerms& t) -> CopyPlan { return {{{0, 0, 2 * t.W - t.DX, t.H}, {0, 0, t.DX, t.H}}}; }},
    {8, [](const CopyTerms& t) -> CopyPlan { return {{{t.DX - t.W, 0, t.W, t.H}, {t.W - t.DX, 0, t.W, t.H}}}; }},
    {9, [](const CopyTerms& t) -> CopyPlan { return {{{t.DX - t.W, 0, 2 * t.W - t.DX, t.H}, {t.XCLeft, 0, t.XCRight, t.H}}}; }},
    {24, [](const CopyTerms& t) -> CopyPlan { return {{{0, 0, t.W, 2 * t.H - t.DY}, {0, 0, t.W, t.DY}}}; }},
    {25, [](const CopyTerms& t) -> CopyPlan { return {{{0, t.DY - t.H, t.W, t.H}, {0, t.H - t.DY, t.W, t.H}}}; }},
    {26, [](const CopyTerms& t) -> CopyPlan { return {{{0, t.DY - t.H, t.W, 2 * t.H - t.DY}, {0, t.YCTop, t.W, t.YCBottom}}}; }},
    {47, [](const CopyTerms& t) -> CopyPlan { return {{{0, 0, 2 * t.W - t.DX, 2 * t.H - t.DY}, {0, 0, t.DX, t.DY}}}; }},
    {48, [](const CopyTerms& t) -> CopyPlan { return {{{0, t.DY - t.H, 2 * t.W - t.DX, t.H}, {0, t.H - t.DY, t.DX, t.H}}}; }},
    {49, [](const CopyTerms& t) -> CopyPlan { return {{{t.DX - t.W, t.DY - t.H, t.W, t.H}, {t.W - t.DX, t.H - t.DY, t.W, t.H}}}; }},
    {50, [](const CopyTerms& t) -> CopyPlan { return {{{t.DX - t.W, 0, t.W, 2 * t.H - t.DY}, {t.W - t.DX, 0, t.W, t.DY}}}; }},
    {51, [](const CopyTerms& t) -> CopyPlan {
         return {{{t.DX - t.W, t.DY - t.H, 2 * t.W - t.DX, 2 * t.H - t.DY}, {t.XCLeft, t.YCTop, t.XCRight, t.YCBottom}}};
     }},
};

}  // namespace

CopyPlan ZoomInPlan(TShowStyle style, const EffectSizes& sizes) { return PlanFromRows(kZoomInRows, style, sizes); }
