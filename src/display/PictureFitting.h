#pragma once
// The geometry of preparing a picture for the show: fitting to the control, cropping,
// placement, caption position and the cover of the previous picture. Pure functions of sizes.
#include "Rect.h"

#include <optional>

struct TSize {
    int Width = 0;
    int Height = 0;
    friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

// FitMode values.
inline constexpr int kFitShrinkLarger = 0;  // larger pictures are scaled down, aspect kept
inline constexpr int kFitCropLarger = 1;    // pictures keep their size; a larger one is cut
inline constexpr int kFitScaleAll = 2;      // every picture is scaled up or down, aspect kept

// The size a picture of `picture` pixels is scaled to under `fitMode` in a control of
// `control` pixels, or nothing when the mode does not scale it. The ratios are doubles and
// the division by them is done in extended precision, then truncated: 1600 x 1200 in
// 1920 x 1080 becomes 1439 x 1080. Each side is at least 1; a control without area scales
// nothing.
[[nodiscard]] std::optional<TSize> FittedSize(TSize picture, TSize control, int fitMode);

// FitMode 1 for a picture larger than the control in some direction: copy `Source` of the
// picture unscaled to `Target` of a control-sized bitmap.
struct CropPlan {
    TRect Source;
    TRect Target;
    friend constexpr bool operator==(const CropPlan&, const CropPlan&) = default;
};
[[nodiscard]] std::optional<CropPlan> CropToControl(TSize picture, TSize control, int fitMode);

// CaptionPosition values.
inline constexpr int kCaptionNone = 0;
inline constexpr int kCaptionUnderPicture = 1;
inline constexpr int kCaptionAbovePicture = 2;
inline constexpr int kCaptionControlBottom = 3;
inline constexpr int kCaptionControlTop = 4;
inline constexpr int kCaptionAtXY = 5;

// Top-left corner of a caption of `text` pixels on a `control`-sized canvas whose picture,
// `contentHeight` pixels high, is centred. Values of `position` above 5 behave like 3.
[[nodiscard]] TPoint CaptionOrigin(int position, TSize control, TSize text, int contentHeight, int captionX,
                                   int captionY);

// Enlarging a prepared picture so that its frame covers the previous one: a bitmap of `Size`
// in the background colour with the picture unscaled at `PictureRect`.
struct CoverPlan {
    TSize Size;
    TRect PictureRect;
    friend constexpr bool operator==(const CoverPlan&, const CoverPlan&) = default;
};
// `previous` is the previous prepared picture's size before its own enlargement; with
// `padToClient` the client area is covered instead. Nothing when no enlargement is needed.
[[nodiscard]] std::optional<CoverPlan> CoverPrevious(TSize picture, TSize previous, TSize client, bool padToClient);
