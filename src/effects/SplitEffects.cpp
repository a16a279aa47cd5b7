// Split family: two or four pieces of the new picture at the edges or corners, uncovered,
// squeezed or sliding towards the middle. Neighbouring pieces of 12, 13, 29, 30 and 55
// overlap by up to two pixels near the end; 54 has no overlap.
#include "CopyEffects.h"

namespace {

constexpr CopyRow kSplitRows[] = {
    {12, [](const CopyTerms& t) -> CopyPlan {
         const TRect left{0, 0, t.hx + 1, t.H}, right{t.W - t.hx - 1, 0, t.W, t.H};
         return {{left, left}, {right, right}};
     }},
    {13, [](const CopyTerms& t) -> CopyPlan {
         return {{{0, 0, t.hx + 1, t.H}, {0, 0, t.mx + 1, t.H}}, {{t.W - t.hx - 1, 0, t.W, t.H}, {t.mx, 0, t.W, t.H}}};
     }},
    {29, [](const CopyTerms& t) -> CopyPlan {
         const TRect top{0, 0, t.W, t.hy + 1}, bottom{0, t.H - t.hy - 1, t.W, t.H};
         return {{top, top}, {bottom, bottom}};
     }},
    {30, [](const CopyTerms& t) -> CopyPlan {
         return {{{0, 0, t.W, t.hy + 1}, {0, 0, t.W, t.my + 1}}, {{0, t.H - t.hy - 1, t.W, t.H}, {0, t.my, t.W, t.H}}};
     }},
    {54, [](const CopyTerms& t) -> CopyPlan {
         const TRect top{0, 0, t.W, t.hy}, bottom{0, t.H - t.hy, t.W, t.H};
         const TRect left{0, 0, t.hx, t.H}, right{t.W - t.hx, 0, t.W, t.H};
         return {{top, top}, {bottom, bottom}, {left, left}, {right, right}};
     }},
    {55, [](const CopyTerms& t) -> CopyPlan {
         const TRect topLeft{0, 0, t.hx + 1, t.hy + 1};
         const TRect bottomLeft{0, t.H - t.hy - 1, t.hx + 1, t.H};
         const TRect bottomRight{t.W - t.hx - 1, t.H - t.hy - 1, t.W, t.H};
         const TRect topRight{t.W - t.hx - 1, 0, t.W, t.hy + 1};
         return {{topLeft, topLeft}, {bottomLeft, bottomLeft}, {bottomRight, bottomRight}, {topRight, topRight}};
     }},
    // The picture cut at (mx + 1, my + 1); each quarter squeezed into a corner rectangle
    // growing towards the centre.
    {56, [](const CopyTerms& t) -> CopyPlan {
         return {{{0, 0, t.hx + 1, t.hy + 1}, {0, 0, t.mx + 1, t.my + 1}},
                 {{0, t.H - t.hy, t.hx + 1, t.H}, {0, t.my + 1, t.mx + 1, t.H}},
                 {{t.W - t.hx, t.H - t.hy, t.W, t.H}, {t.mx + 1, t.my + 1, t.W, t.H}},
                 {{t.W - t.hx, 0, t.W, t.hy + 1}, {t.mx + 1, 0, t.W, t.my + 1}}};
     }},
    // The quarters keep about their size and slide in: top left from the left, top right from
    // the top, bottom right from the right, bottom left from the bottom.
    {57, [](const CopyTerms& t) -> CopyPlan {
         return {{{(t.DX - t.W) / 2, 0, t.hx + 1, t.my + 1}, {0, 0, t.mx + 1, t.my + 1}},
                 {{t.mx - 1, (t.DY - t.H) / 2, t.W, t.hy + 1}, {t.mx - 1, 0, t.W, t.my + 1}},
                 {{t.W - t.hx, t.my - 1, t.W + (t.W - t.DX) / 2, t.H}, {t.mx + 1, t.my - 1, t.W, t.H}},
                 {{0, t.H - t.hy, t.mx + 1, t.H + (t.H - t.DY) / 2}, {0, t.my + 1, t.mx + 1, t.H}}};
     }},
};

}  // namespace

CopyPlan SplitPlan(TShowStyle style, const EffectSizes& sizes) { return PlanFromRows(kSplitRows, style, sizes); }
