// Turning the control's state into pixels: the start of a transition, one frame, the area a
// frame changes on the parent, and the paint through the client-sized back buffer.
#include "Zelvoscreen.h"

#include "BitmapCopy.h"
#include "EffectTable.h"
#include "FrameGeometry.h"

#include <span>

namespace {

// Styles whose frames are left to the next paint cycle instead of being repainted at once.
constexpr int kFirstDeferredPaintStyle = 128;

}  // namespace

void TCustomZelvoscreen::PrepareTransition() {
    const Bitmap& picture = *picture_.Graphic();
    screen_.Resize(picture.Width(), picture.Height(), color_);
    UpdatePictureRect();

    const FrameShowing showing{stretch_, stretchFine_, center_};
    const TRect source = FrameDestination(picRect_, ClientRect(), showing);
    // What the back buffer does not hold (a control never painted, or painted at another
    // size) shows as the background colour.
    oldImage_.emplace(screen_.Width(), screen_.Height(), color_);
    if (!backBuffer_.IsEmpty()) CopyRect(*oldImage_, oldImage_->Bounds(), backBuffer_, source);

    newImage_.emplace(screen_.Width(), screen_.Height(), color_);
    DrawBitmap(*newImage_, 0, 0, picture);

    frameDrawn_ = screen_.Bounds();
    SetProgress(Reverse() ? 100 : 0);
}

void TCustomZelvoscreen::ComposeFrame() {
    Bitmap& screen = screen_;
    const Bitmap& picture = *newImage_;
    const TRect r = picture.Bounds();
    const int style = style_;
    const int progress = Progress();
    // A style whose effect is not built yet is shown like style 0.
    const bool effect = style >= 1 && style <= kEffectCount && EffectTable[style].Proc != nullptr;
    // Without a handler to see the old image first, an effect frame is composed straight from
    // it; every other frame starts as the old image.
    TRect drawn = r;
    if (effect && progress > 0 && progress < 100 && !OnBeforeNewFrame) {
        drawn = ComposeEffectFrame(EffectTable[style], screen, *oldImage_, picture, r, step_, progress, frameDrawn_);
    } else {
        // Outside what the last frame drew the frame still is the old image.
        CopyRect(screen, frameDrawn_, *oldImage_, frameDrawn_);
        if (OnBeforeNewFrame) {
            OnBeforeNewFrame(*this, picture, screen);
            // A handler that stopped the transition released the pictures.
            if (!newImage_) return;
        }
        if (!effect) {
            if (OnCustomDraw) {
                OnCustomDraw(*this, picture, screen);
                if (!newImage_) return;
                if (progress == 100) DrawBitmap(screen, 0, 0, picture);
            } else if (!Reverse()) {
                DrawBitmap(screen, 0, 0, picture);
                progress_.store(100, std::memory_order_relaxed);
            } else {
                // Reverse without an effect ends at once on the old image.
                progress_.store(0, std::memory_order_relaxed);
                drawn = kEmptyRect;
            }
        } else if (progress == 100) {
            DrawBitmap(screen, 0, 0, picture);
        } else if (progress > 0) {
            EffectTable[style].Proc(screen, picture, r, step_, progress);
        } else if (!OnBeforeNewFrame) {
            drawn = kEmptyRect;
        }
    }
    // Handlers may draw anywhere on the frame.
    if (OnAfterNewFrame) drawn = r;

    // What changed on the control since the last frame: what this frame and the last one drew
    // over the old image.
    // A stretched frame is shown anew as a whole: rounding the edges of a part to the client
    // area could leave out pixels sampled from inside it.
    TRect changed = BoundingUnion(drawn, frameDrawn_);
    if (stretch_ && !IsRectEmpty(changed)) changed = r;
    frameDrawn_ = drawn;
    if (!IsRectEmpty(changed)) InvalidatePictureArea(changed);
    if (OnAfterNewFrame) OnAfterNewFrame(*this, picture, screen);
    if (style < kFirstDeferredPaintStyle && !painting_) Update();
}

void TCustomZelvoscreen::InvalidatePictureArea(const TRect& frameRect) {
    const TRect q = FrameToClient(frameRect, picRect_, ClientRect(), {stretch_, stretchFine_, center_});
    if (destroying_) return;
    host_.InvalidateRect(OffsetRect(q, Left(), Top()));
}

void TCustomZelvoscreen::Paint() {
    const TRect b = ClientRect();
    // Outside the area being painted the back buffer still holds what is shown there.
    TRect area = IntersectRects(OffsetRect(host_.PaintArea(), -Left(), -Top()), b);
    if (backBuffer_.Width() != Width() || backBuffer_.Height() != Height()) {
        backBuffer_.Resize(Width(), Height(), color_);
        area = b;
    }
    if (IsRectEmpty(area)) return;
    PaintBackground(area);
    PaintFrame(area);
    host_.DrawToSurface(backBuffer_, {Left(), Top()},
                        TransparentDraw ? std::optional<Color24>(TransparentColor) : std::nullopt, area);
}

void TCustomZelvoscreen::PaintBackground(const TRect& area) {
    const TRect b = ClientRect();
    const Bitmap* g = bgMode_ == bmNone ? nullptr : bgPicture_.Graphic();
    // Only around the frame: the frame covers its own area.
    const TRect d = screen_.IsEmpty() ? kEmptyRect
                                      : IntersectRects(FrameDestination(picRect_, b, {stretch_, stretchFine_, center_}), b);
    const TRect around[] = {{b.Left, b.Top, b.Right, d.Top},
                            {b.Left, d.Bottom, b.Right, b.Bottom},
                            {b.Left, d.Top, d.Left, d.Bottom},
                            {d.Right, d.Top, b.Right, d.Bottom}};
    for (const TRect& strip : IsRectEmpty(d) ? std::span<const TRect>(&b, 1) : std::span<const TRect>(around)) {
        const TRect part = IntersectRects(strip, area);
        if (IsRectEmpty(part)) continue;
        backBuffer_.FillRect(part, color_);
        if (!g) continue;
        switch (bgMode_) {
            case bmTiled:
                if (!g->IsEmpty())
                    for (const TPoint at : TilePositions(b, g->Width(), g->Height()))
                        CopyRectClipped(backBuffer_, {at.X, at.Y, at.X + g->Width(), at.Y + g->Height()}, *g,
                                        g->Bounds(), part);
                break;
            case bmStretched: CopyRectClipped(backBuffer_, b, *g, g->Bounds(), part); break;
            case bmCentered: {
                const TPoint at = CenteredPosition(b, g->Width(), g->Height());
                CopyRectClipped(backBuffer_, {at.X, at.Y, at.X + g->Width(), at.Y + g->Height()}, *g, g->Bounds(),
                                part);
                break;
            }
            case bmNone: break;
        }
    }
}

void TCustomZelvoscreen::PaintFrame(const TRect& area) {
    if (screen_.IsEmpty()) return;
    const TRect d = FrameDestination(picRect_, ClientRect(), {stretch_, stretchFine_, center_});
    CopyRectClipped(backBuffer_, d, screen_, screen_.Bounds(), area);
}
