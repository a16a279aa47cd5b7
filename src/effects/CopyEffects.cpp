#include "CopyEffects.h"

CopyPlan PlanFromRows(std::span<const CopyRow> rows, TShowStyle style, const EffectSizes& sizes) {
    for (const CopyRow& row : rows)
        if (row.Style == style) return row.Plan(TermsOf(sizes));
    assert(!"style of another family");
    return {};
}

void DrawCopyPlan(Bitmap& Screen, const Bitmap& Picture, const CopyPlan& plan) {
    for (const RectCopy& copy : plan.Copies()) {
        if (copy.Mirrored == Mirror::None)
            CopyRect(Screen, copy.D, Picture, copy.S);
        else
            MirrorStretchCopy(Screen, copy.D, Picture,
                              (static_cast<unsigned>(copy.Mirrored) & static_cast<unsigned>(Mirror::Vertically)) != 0,
                              (static_cast<unsigned>(copy.Mirrored) & static_cast<unsigned>(Mirror::Horizontally)) != 0,
                              copy.S);
    }
}

void MirrorStretchCopy(Bitmap& Screen, const TRect& D, const Bitmap& Picture, bool mirrorVertically,
                       bool mirrorHorizontally, const TRect& S) {
    const TRect source = IntersectRects(S, Picture.Bounds());
    if (IsRectEmpty(source) || IsRectEmpty(D)) return;
    TRect span = D;
    unsigned mirror = 0;
    if (mirrorHorizontally) {
        span.Left -= 1;
        span.Right += 1;
        mirror |= static_cast<unsigned>(Mirror::Horizontally);
    }
    if (mirrorVertically) {
        span.Top -= 1;
        span.Bottom += 1;
        mirror |= static_cast<unsigned>(Mirror::Vertically);
    }
    StretchCopy(Screen, span, Picture, source, static_cast<Mirror>(mirror));
}

int UnrollRollWidth(int extent, int length) {
    if (extent < length / 5) return extent / 2;
    if (length < extent + length / 5) return (length - extent) / 2;
    return length / 10;
}
