/*
 * Maps each push style to a function that turns a frame's sizes into the two copies of that frame,
 * and composes a frame from those copies. PushPlan serves both the in-place effect and
 * ComposePush. ComposePush stretches the old image and the entering picture onto the screen,
 * refills the remaining stale or written area from Old, and returns the bounding rectangle of both
 * copies.
 */
#include "PushEffects.h"

#include <cassert>

namespace {

// Plan returns the copies in PushCopies order: old destination and source, then new destination
// and source.
struct PushRow {
    TShowStyle Style;
    PushCopies (*Plan)(int W, int H, int DX, int DY);
};

// Plain pushes move the old image by DX or DY, so its far end leaves the frame; the squeeze
// variants keep the whole old image and scale it into the space the new picture leaves.
constexpr PushRow kPushRows[] = {
    {128, [](int W, int H, int DX, int) { return PushCopies{{DX, 0, W, H}, {0, 0, W - DX, H}, {0, 0, DX, H}, {W - DX, 0, W, H}}; }},
    {129, [](int W, int H, int DX, int) { return PushCopies{{0, 0, W - DX, H}, {DX, 0, W, H}, {W - DX, 0, W, H}, {0, 0, DX, H}}; }},
    {130, [](int W, int H, int DX, int) { return PushCopies{{DX, 0, W, H}, {0, 0, W, H}, {0, 0, DX, H}, {W - DX, 0, W, H}}; }},
    {131, [](int W, int H, int DX, int) { return PushCopies{{0, 0, W - DX, H}, {0, 0, W, H}, {W - DX, 0, W, H}, {0, 0, DX, H}}; }},
    {132, [](int W, int H, int, int DY) { return PushCopies{{0, DY, W, H}, {0, 0, W, H - DY}, {0, 0, W, DY}, {0, H - DY, W, H}}; }},
    {133, [](int W, int H, int, int DY) { return PushCopies{{0, 0, W, H - DY}, {0, DY, W, H}, {0, H - DY, W, H}, {0, 0, W, DY}}; }},
    {134, [](int W, int H, int, int DY) { return PushCopies{{0, DY, W, H}, {0, 0, W, H}, {0, 0, W, DY}, {0, H - DY, W, H}}; }},
    {135, [](int W, int H, int, int DY) { return PushCopies{{0, 0, W, H - DY}, {0, 0, W, H}, {0, H - DY, W, H}, {0, 0, W, DY}}; }},
};

}  // namespace

// Example: style 128 with W = 100 and DX = 30 moves the old columns 0..70 to 30..100, and the
// picture's columns 70..100 enter at 0..30. Style 130 instead stretches the whole old image into
// 30..100.
PushCopies PushPlan(TShowStyle style, const EffectSizes& sizes) {
    for (const PushRow& row : kPushRows)
        if (row.Style == style) return row.Plan(sizes.W, sizes.H, sizes.DX, sizes.DY);
    // Other styles trip the assert; without asserts they get an all-default PushCopies.
    assert(!"style of another family");
    return {};
}

TRect ComposePush(Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture, const PushCopies& copies,
                  const TRect& Stale) {
    const TRect moved = StretchCopyArea(Screen, copies.OldDest, Old, copies.OldSource, Mirror::None);
    const TRect entering = StretchCopyArea(Screen, copies.NewDest, Picture, copies.NewSource, Mirror::None);
    const TRect written[] = {moved, entering};
    // Within the box of Stale and both copies, whatever the copies did not cover is drawn from
    // Old.
    DrawOutsideRegion(Screen, Old, UnionOfRects(written), BoundingUnion(Stale, BoundingUnion(moved, entering)));
    CopyRect(Screen, copies.OldDest, Old, copies.OldSource);
    CopyRect(Screen, copies.NewDest, Picture, copies.NewSource);
    return BoundingUnion(moved, entering);
}
