/*
 * Computes picture geometry from sizes alone: the scaled size in the shrink and scale-all modes, a
 * centred crop in the crop mode, a clamped caption corner, and an enlarged canvas that covers the
 * previous picture.
 */
#include "PictureFitting.h"

#include <algorithm>

std::optional<TSize> FittedSize(TSize picture, TSize control, int fitMode) {
    const int pw = picture.Width;
    const int ph = picture.Height;
    const int w = control.Width;
    const int h = control.Height;
    // Any zero or negative side gives nothing, so the ratios below never divide by zero.
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return std::nullopt;
    const bool larger = pw > w || ph > h;
    if (!((fitMode == kFitShrinkLarger && larger) || fitMode == kFitScaleAll)) return std::nullopt;
    const double r = static_cast<double>(pw) / w;
    const double s = static_cast<double>(ph) / h;
    // long double is the x87 80-bit format here: the 64-bit mantissa the fit is defined with.
    TSize out;
    // The side with the larger picture-to-control ratio fills the control, and the other side is
    // divided by that ratio. For 1600 x 1200 in 1920 x 1080, r is 0.833 and s is 1.111, so the
    // height is 1080 and the width is 1600 / 1.111 = 1439.9, truncated to 1439.
    if (r > s) {
        out = {w, static_cast<int>(static_cast<long double>(ph) / static_cast<long double>(r))};
    } else {
        out = {static_cast<int>(static_cast<long double>(pw) / static_cast<long double>(s)), h};
    }
    out.Width = std::max(out.Width, 1);
    out.Height = std::max(out.Height, 1);
    return out;
}

std::optional<CropPlan> CropToControl(TSize picture, TSize control, int fitMode) {
    const int pw = picture.Width;
    const int ph = picture.Height;
    const int w = control.Width;
    const int h = control.Height;
    // Nothing is returned unless the mode is crop and the picture is larger in some direction; an
    // axis that already fits is centred and copied whole.
    if (fitMode != kFitCropLarger || !(pw > w || ph > h)) return std::nullopt;
    CropPlan plan;
    auto axis = [](int p, int c, int& targetStart, int& sourceStart, int& length) {
        if (p > c) {
            targetStart = 0;
            // An odd excess leaves its extra pixel at the far end: a picture 101 wide in a control
            // 100 wide starts its source at 0.
            sourceStart = (p - c) / 2;
            length = c;
        } else {
            targetStart = (c - p) / 2;
            sourceStart = 0;
            length = p;
        }
    };
    int tx = 0, sx = 0, cw = 0, ty = 0, sy = 0, ch = 0;
    axis(pw, w, tx, sx, cw);
    axis(ph, h, ty, sy, ch);
    plan.Source = {sx, sy, sx + cw, sy + ch};
    plan.Target = {tx, ty, tx + cw, ty + ch};
    return plan;
}

TPoint CaptionOrigin(int position, TSize control, TSize text, int contentHeight, int captionX, int captionY) {
    const int w = control.Width;
    const int h = control.Height;
    const int tw = text.Width;
    const int th = text.Height;
    if (position == kCaptionAtXY) {
        int x = std::max(captionX, 0);
        int y = std::max(captionY, 0);
        // A coordinate past the control edge is pulled back so the caption ends at that edge; a
        // coordinate at or inside the edge is kept even if the text overruns.
        if (x > w) x = w - tw;
        if (y > h) y = h - th;
        return {x, y};
    }
    int x = (w - tw) / 2;
    const int top = (h - contentHeight) / 2;
    const int lineHeight = th + 10;
    int y = 0;
    switch (position) {
        case kCaptionUnderPicture: y = top + contentHeight + 10; break;
        case kCaptionAbovePicture: y = top - lineHeight; break;
        case kCaptionControlTop: y = 10; break;
        default: y = h - lineHeight; break;
    }
    // The bottom clamp comes last, so in a control shorter than 10 + lineHeight the caption ends
    // up above 10.
    if (y < 10) y = 10;
    if (y > h - lineHeight) y = h - lineHeight;
    if (x < 0) x = 0;
    return {x, y};
}

std::optional<CoverPlan> CoverPrevious(TSize picture, TSize previous, TSize client, bool padToClient) {
    const TSize q = padToClient ? client : previous;
    // Without padToClient, nothing is done unless the previous picture sticks out on some side.
    if (!(padToClient || q.Width > picture.Width || q.Height > picture.Height)) return std::nullopt;
    CoverPlan plan;
    // Each side is three pixels past the larger of the two, and e and f centre the picture with
    // one extra pixel on the left and top. Picture 100 x 50 over previous 120 x 80 gives size 123
    // x 83 with the picture at 12,17.
    plan.Size = {std::max(picture.Width, q.Width) + 3, std::max(picture.Height, q.Height) + 3};
    const int e = (plan.Size.Width - picture.Width) / 2 + 1;
    const int f = (plan.Size.Height - picture.Height) / 2 + 1;
    plan.PictureRect = {e, f, e + picture.Width, f + picture.Height};
    return plan;
}
