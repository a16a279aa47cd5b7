#include "CopyEffects.h"

#include <algorithm>

namespace {

bool Mirrors(Mirror mirror, Mirror axis) {
    return (static_cast<unsigned>(mirror) & static_cast<unsigned>(axis)) != 0;
}

// The StretchCopy that draws one copy of a plan: a plain one is CopyRect; a mirrored one
// (MirrorStretchCopy) cuts its source to the picture and widens its span by a pixel at each
// end of a mirrored axis. An empty Dest draws nothing.
struct StretchArguments {
    TRect Dest;
    TRect Source;
    Mirror Mirrored = Mirror::None;
};

// MirrorStretchCopy's arguments to StretchCopy.
StretchArguments MirroredArguments(const TRect& D, const TRect& S, Mirror mirror, const Bitmap& Picture) {
    const TRect source = IntersectRects(S, Picture.Bounds());
    if (IsRectEmpty(source) || IsRectEmpty(D)) return {kEmptyRect, kEmptyRect, mirror};
    TRect span = D;
    if (Mirrors(mirror, Mirror::Horizontally)) span = {span.Left - 1, span.Top, span.Right + 1, span.Bottom};
    if (Mirrors(mirror, Mirror::Vertically)) span = {span.Left, span.Top - 1, span.Right, span.Bottom + 1};
    return {span, source, mirror};
}

StretchArguments ArgumentsOf(const RectCopy& copy, const Bitmap& Picture) {
    if (copy.Mirrored == Mirror::None) return {copy.D, copy.S, Mirror::None};
    return MirroredArguments(copy.D, copy.S, copy.Mirrored, Picture);
}

bool AllInPlace(std::span<const RectCopy> copies) {
    return std::all_of(copies.begin(), copies.end(),
                       [](const RectCopy& c) { return c.D == c.S && c.Mirrored == Mirror::None; });
}

}  // namespace

CopyPlan PlanFromRows(std::span<const CopyRow> rows, TShowStyle style, const EffectSizes& sizes) {
    for (const CopyRow& row : rows)
        if (row.Style == style) return row.Plan(TermsOf(sizes));
    assert(!"style of another family");
    return {};
}

void DrawCopyPlan(Bitmap& Screen, const Bitmap& Picture, const CopyPlan& plan) {
    // Copies that all uncover the picture in place (D = S, unmirrored) give every pixel of
    // their union the picture's own pixel, whatever their order: draw that union once instead
    // of writing the overlaps twice (the four bands of a reveal in to the centre overlap by
    // up to a whole frame's worth).
    const auto copies = plan.Copies();
    if (AllInPlace(copies) && copies.size() > 1) {
        std::array<TRect, 4> areas{};
        for (std::size_t i = 0; i < copies.size(); ++i) areas[i] = copies[i].D;
        DrawThroughRegion(Screen, Picture, UnionOfRects(std::span(areas.data(), copies.size())));
        return;
    }
    for (const RectCopy& copy : copies) {
        const StretchArguments a = ArgumentsOf(copy, Picture);
        StretchCopy(Screen, a.Dest, Picture, a.Source, a.Mirrored);
    }
}

TRect ComposeCopyPlan(Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture, const CopyPlan& plan,
                      const TRect& Stale) {
    // Each pixel from where it ends up coming from: the old image around the copies, the
    // picture inside them. Only where copies overlap is a pixel written twice.
    const auto copies = plan.Copies();
    std::array<TRect, 4> areas{};
    TRect bounds = kEmptyRect;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const StretchArguments a = ArgumentsOf(copies[i], Picture);
        areas[i] = StretchCopyArea(Screen, a.Dest, Picture, a.Source, a.Mirrored);
        bounds = BoundingUnion(bounds, areas[i]);
    }
    const Region written = UnionOfRects(std::span(areas.data(), copies.size()));
    const TRect within = BoundingUnion(Stale, bounds);
    if (AllInPlace(copies)) {
        DrawThroughRegionOver(Screen, Picture, Old, written, within);
        return bounds;
    }
    DrawOutsideRegion(Screen, Old, written, within);
    for (const RectCopy& copy : copies) {
        const StretchArguments a = ArgumentsOf(copy, Picture);
        StretchCopy(Screen, a.Dest, Picture, a.Source, a.Mirrored);
    }
    return bounds;
}

void MirrorStretchCopy(Bitmap& Screen, const TRect& D, const Bitmap& Picture, bool mirrorVertically,
                       bool mirrorHorizontally, const TRect& S) {
    const unsigned mirror = (mirrorHorizontally ? static_cast<unsigned>(Mirror::Horizontally) : 0u) |
                            (mirrorVertically ? static_cast<unsigned>(Mirror::Vertically) : 0u);
    const StretchArguments a = MirroredArguments(D, S, static_cast<Mirror>(mirror), Picture);
    StretchCopy(Screen, a.Dest, Picture, a.Source, a.Mirrored);
}

int UnrollRollWidth(int extent, int length) {
    if (extent < length / 5) return extent / 2;
    if (length < extent + length / 5) return (length - extent) / 2;
    return length / 10;
}
