// Turning the control's state into pixels: the start of a transition, one frame, the area a
// frame changes on the parent, and the paint through the client-sized back buffer.
#include "Zelvoscreen.h"

#include "BitmapCopy.h"
#include "EffectTable.h"
#include "FrameGeometry.h"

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

    SetProgress(Reverse() ? 100 : 0);
}

void TCustomZelvoscreen::ComposeFrame() {
    Bitmap& screen = screen_;
    const Bitmap& picture = *newImage_;
    DrawBitmap(screen, 0, 0, *oldImage_);
    if (OnBeforeNewFrame) {
        OnBeforeNewFrame(*this, picture, screen);
        // A handler that stopped the transition released the pictures.
        if (!newImage_) return;
    }

    const TRect r = picture.Bounds();
    const int style = style_;
    const int progress = Progress();
    // A style whose effect is not built yet is shown like style 0.
    const bool effect = style >= 1 && style <= kEffectCount && EffectTable[style].Proc != nullptr;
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
        }
    } else if (progress == 100) {
        DrawBitmap(screen, 0, 0, picture);
    } else if (progress > 0) {
        EffectTable[style].Proc(screen, picture, r, step_, progress);
    }

    InvalidatePictureArea(r);
    if (OnAfterNewFrame) OnAfterNewFrame(*this, picture, screen);
    if (style < kFirstDeferredPaintStyle && !painting_) Update();
}

void TCustomZelvoscreen::InvalidatePictureArea(const TRect& frameRect) {
    const TRect q = FrameToClient(frameRect, picRect_, ClientRect(), {stretch_, stretchFine_, center_});
    if (destroying_) return;
    host_.InvalidateRect(OffsetRect(q, Left(), Top()));
}

void TCustomZelvoscreen::Paint() {
    backBuffer_.Resize(Width(), Height(), color_);
    const TRect b = ClientRect();
    const FrameShowing showing{stretch_, stretchFine_, center_};
    const Bitmap* g = bgMode_ == bmNone ? nullptr : bgPicture_.Graphic();
    if (g || screen_.IsEmpty()) {
        backBuffer_.Fill(color_);
    } else {
        // Only the colour around the frame: the frame covers its own area.
        const TRect d = IntersectRects(FrameDestination(picRect_, b, showing), b);
        backBuffer_.FillRect({b.Left, b.Top, b.Right, d.Top}, color_);
        backBuffer_.FillRect({b.Left, d.Bottom, b.Right, b.Bottom}, color_);
        backBuffer_.FillRect({b.Left, d.Top, d.Left, d.Bottom}, color_);
        backBuffer_.FillRect({d.Right, d.Top, b.Right, d.Bottom}, color_);
    }
    if (g) {
        switch (bgMode_) {
            case bmTiled:
                if (!g->IsEmpty())
                    for (const TPoint at : TilePositions(b, g->Width(), g->Height())) DrawBitmap(backBuffer_, at.X, at.Y, *g);
                break;
            case bmStretched: CopyRect(backBuffer_, b, *g, g->Bounds()); break;
            case bmCentered: {
                const TPoint at = CenteredPosition(b, g->Width(), g->Height());
                DrawBitmap(backBuffer_, at.X, at.Y, *g);
                break;
            }
            case bmNone: break;
        }
    }
    if (!screen_.IsEmpty()) {
        const TRect d = FrameDestination(picRect_, b, showing);
        if (stretch_)
            CopyRect(backBuffer_, d, screen_, screen_.Bounds());
        else
            DrawBitmap(backBuffer_, d.Left, d.Top, screen_);
    }
    host_.DrawToSurface(backBuffer_, {Left(), Top()},
                        TransparentDraw ? std::optional<Color24>(TransparentColor) : std::nullopt);
}
