#pragma once
// Copying pixels between bitmaps: plain and scaled rectangle copies and drawing through a
// region. Destinations are clipped to the target bitmap; nothing is ever written outside it.
#include "Bitmap.h"
#include "Rect.h"
#include "Region.h"

enum class Mirror : unsigned {
    None = 0,
    Horizontally = 1,  // the source's leftmost column lands at the destination's right end
    Vertically = 2,    // the source's top row lands at the destination's bottom
    Both = 3,
};

// Scales the rectangle `source` of `from` onto the rectangle `dest` of `to`, sampling the
// nearest source pixel (see StretchCopy). The scale follows from the whole of both
// rectangles; only the pixels of `dest` that lie inside `to` are written. `from` may be `to`
// itself: the pixels are then read as they stood before the copy, even where the two
// rectangles overlap. An empty or inverted rectangle draws nothing.
void CopyRect(Bitmap& to, const TRect& dest, const Bitmap& from, const TRect& source);

// CopyRect with optional mirroring. Destination pixel (x, y) takes the source pixel
//   sx = source.Left + ((2 * tx + 1) * sourceWidth) div (2 * destWidth), tx = x - dest.Left
// (tx counted from the right end when mirrored horizontally), and likewise sy: the source
// pixel under the centre of the destination pixel. Destination pixels whose source pixel lies
// outside `from` keep their old value.
void StretchCopy(Bitmap& to, const TRect& dest, const Bitmap& from, const TRect& source, Mirror mirror);

// CopyRect writing only the pixels of `dest` that lie inside `clip`; the scale still follows
// from the whole of both rectangles, so the pixels written are those CopyRect would write
// there. Repainting a part of a picture redraws that part alone.
void CopyRectClipped(Bitmap& to, const TRect& dest, const Bitmap& from, const TRect& source, const TRect& clip);

// The rectangle of pixels StretchCopy writes for these arguments: the part of `dest` inside
// `to` whose source pixels lie inside `from`. Empty when it writes nothing.
[[nodiscard]] TRect StretchCopyArea(const Bitmap& to, const TRect& dest, const Bitmap& from, const TRect& source,
                                    Mirror mirror);

// Draws `from` unscaled with its top-left corner at (x, y) of `to`.
void DrawBitmap(Bitmap& to, int x, int y, const Bitmap& from);

// Draws `from` at (0, 0) of `to` through `clip`: the pixels inside the region take the
// picture's pixels, all others stay as they are.
void DrawThroughRegion(Bitmap& to, const Bitmap& from, const Region& clip);

// Writes every pixel of `to` inside `within` once: from `inside` where it lies in `clip`, from
// `outside` everywhere else (all three of one size); the same as drawing `outside` and then
// `inside` through the region, in one pass. Pixels outside `within` stay as they are.
void DrawThroughRegionOver(Bitmap& to, const Bitmap& inside, const Bitmap& outside, const Region& clip,
                           const TRect& within);

// Draws `from` at (0, 0) of `to` outside `clip` and inside `within`; all other pixels stay as
// they are.
void DrawOutsideRegion(Bitmap& to, const Bitmap& from, const Region& clip, const TRect& within);
