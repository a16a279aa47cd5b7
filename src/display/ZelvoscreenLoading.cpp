// Reading a picture file and preparing it for the show: fit, backdrop or random placement,
// caption, and the cover of the previous picture. Every step that replaces Picture fires
// OnChange through Picture's change notification.
#include "Zelvoscreen.h"

#include "BitmapCopy.h"
#include "CaptionText.h"
#include "FrameGeometry.h"
#include "PictureFitting.h"
#include "PictureScaling.h"
#include "Random.h"

#include <new>

namespace {

[[nodiscard]] TSize SizeOf(const Bitmap& b) { return {b.Width(), b.Height()}; }

}  // namespace

void TCustomZelvoscreen::LoadPictureFile(TPicture& P, const std::string& FileName) {
    ReadPicture(P, FileName, nullptr, nullptr);
}

void TCustomZelvoscreen::ReadPicture(TPicture& P, const std::string& FileName, const CoverRequest& cover,
                                     DecodedPicture* decoded) {
    DecodedPicture d;
    try {
        if (!ReadPictureFile(FileName, color_, cover, d)) return;  // a missing JPEG leaves P as it was
    } catch (const std::bad_alloc&) {
        throw EPictureError("not enough memory for " + FileName);
    }
    if (decoded) decoded->FileSize = d.FileSize;
    P.SetBitmap(std::move(d.Pixels));
}

std::optional<TSize> TCustomZelvoscreen::DecodeCoverFor(TSize fileSize) const {
    // An auto-sized control takes the picture's own size first, so nothing is fitted.
    if (autoSize_ && align_ == alNone) return std::nullopt;
    const std::optional<TSize> fitted = FittedSize(fileSize, {Width(), Height()}, FitMode);
    if (!fitted || fitted->Width >= fileSize.Width || fitted->Height >= fileSize.Height) return std::nullopt;
    return fitted;
}

void TCustomZelvoscreen::LoadFromFile(const std::string& FileName) {
    try {
        // The decode may be smaller than the file when a fit follows: the fit is computed from
        // the file's own size and stretches what was decoded.
        DecodedPicture decoded;
        decoded.FileSize = {-1, -1};
        ReadPicture(picture_, FileName, [this](TSize s) { return DecodeCoverFor(s); }, &decoded);
        if (!picture_.HasGraphic()) return;
        FitPicture(decoded);
        contentRect_ = picture_.Graphic()->Bounds();
        PlaceOnBackdrop();
        AddCaption();
        if (!prevPicture_ && BackdropMode != 0) prevPicture_ = std::make_unique<TPicture>(picture_);
        CoverPreviousPicture();
    } catch (...) {
        // A picture that cannot be read or prepared leaves Picture as the finished steps made it.
    }
}

void TCustomZelvoscreen::FitPicture(const DecodedPicture& decoded) {
    const Bitmap& current = *picture_.Graphic();
    const TSize own = decoded.FileSize.Width >= 0 ? decoded.FileSize : SizeOf(current);
    const TSize control{Width(), Height()};
    if (const std::optional<TSize> fitted = FittedSize(own, control, FitMode)) {
        ReplacePicture(ScalePicture(current, fitted->Width, fitted->Height));
    } else if (const std::optional<CropPlan> crop = CropToControl(own, control, FitMode)) {
        Bitmap cut(control.Width, control.Height, color_);
        CopyRect(cut, crop->Target, current, crop->Source);
        ReplacePicture(std::move(cut));
    }
}

void TCustomZelvoscreen::PlaceOnBackdrop() {
    const Bitmap& current = *picture_.Graphic();
    const int w = Width();
    const int h = Height();
    const int pw = current.Width();
    const int ph = current.Height();
    const bool random = RandomPlacement && (pw < w || ph < h);
    if (!random && BackdropMode == 0) return;
    Bitmap canvas(w, h, color_);
    const Bitmap* backdrop = BackdropPicture ? BackdropPicture->Graphic() : nullptr;
    if (BackdropMode != 0 && backdrop && !backdrop->IsEmpty()) {
        if (BackdropMode == 1) {
            for (const TPoint at : TilePositions(canvas.Bounds(), backdrop->Width(), backdrop->Height()))
                DrawBitmap(canvas, at.X, at.Y, *backdrop);
        } else {
            CopyRect(canvas, canvas.Bounds(), *backdrop, backdrop->Bounds());
        }
    }
    TPoint at = CenteredPosition(canvas.Bounds(), pw, ph);
    if (random) at = {Random(w - pw), Random(h - ph)};
    DrawBitmap(canvas, at.X, at.Y, current);
    ReplacePicture(std::move(canvas));
}

void TCustomZelvoscreen::AddCaption() {
    if (CaptionText.empty() || CaptionPosition == kCaptionNone) return;
    const Bitmap& current = *picture_.Graphic();
    Bitmap canvas(Width(), Height(), color_);
    const TPoint at = CenteredPosition(canvas.Bounds(), current.Width(), current.Height());
    DrawBitmap(canvas, at.X, at.Y, current);
    DrawCaption(canvas);
    ReplacePicture(std::move(canvas));
}

void TCustomZelvoscreen::DrawCaption(Bitmap& canvas) {
    if (CaptionText.empty() || CaptionPosition == kCaptionNone) return;
    const TSize text = MeasureCaption(CaptionFont, CaptionText);
    const TPoint at = CaptionOrigin(CaptionPosition, {Width(), Height()}, text, RectHeight(contentRect_), CaptionX,
                                    CaptionY);
    DrawCaptionText(canvas, at.X, at.Y, CaptionFont, CaptionText);
}

void TCustomZelvoscreen::CoverPreviousPicture() {
    if (BackdropMode != 0) return;
    const TSize own = SizeOf(*picture_.Graphic());
    const TSize previous = prevPicture_ ? TSize{prevPicture_->Width(), prevPicture_->Height()} : own;
    const std::optional<CoverPlan> plan = CoverPrevious(own, previous, {Width(), Height()}, PadToClient);
    if (!plan) {
        prevPicture_ = std::make_unique<TPicture>(picture_);
        return;
    }
    // The picture as it is now becomes PrevPicture; Picture takes the enlarged copy.
    Bitmap cover(plan->Size.Width, plan->Size.Height, color_);
    DrawBitmap(cover, plan->PictureRect.Left, plan->PictureRect.Top, *picture_.Graphic());
    auto previousPicture = std::make_unique<TPicture>();
    if (std::optional<Bitmap> current = picture_.Release()) previousPicture->SetBitmap(std::move(*current));
    prevPicture_ = std::move(previousPicture);
    ReplacePicture(std::move(cover));
}
