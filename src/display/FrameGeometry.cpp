/*
 * Places the frame on the control and maps frame rectangles to client rectangles, using integer
 * MulDiv scaling. FrameDestination chooses between PicRect, FitRect and the whole client area.
 * FrameToClient scales or shifts a changed part into that destination.
 */
#include "FrameGeometry.h"

#include "IntMath.h"

TRect FitRect(const TRect& source, const TRect& target) {
    const int sw = RectWidth(source);
    const int sh = RectHeight(source);
    const int tw = RectWidth(target);
    const int th = RectHeight(target);
    // A source without area would divide by zero in the ratio test below.
    if (sw <= 0 || sh <= 0) return target;
    int width = 0;
    int height = 0;
    // For a 400x300 source in an 800x800 target: 800/300 > 800/400, so the width is bound. The
    // result is 800x600, offset by (0, 100).
    if (static_cast<double>(th) / sh > static_cast<double>(tw) / sw) {
        width = MulDiv(sw, tw, sw);
        height = MulDiv(sh, tw, sw);
    } else {
        width = MulDiv(sw, th, sh);
        height = MulDiv(sh, th, sh);
    }
    // The leftover space is halved with truncation, so an odd remainder puts the extra pixel right
    // or below.
    return OffsetRect({0, 0, width, height}, target.Left + (tw - width) / 2, target.Top + (th - height) / 2);
}

TRect PlacePictureRect(int frameWidth, int frameHeight, int clientWidth, int clientHeight, bool center) {
    const TRect r{0, 0, frameWidth, frameHeight};
    if (!center) return r;
    // A frame of 1000 in a client of 800 starts at -100.
    return OffsetRect(r, (clientWidth - frameWidth) / 2, (clientHeight - frameHeight) / 2);
}

TRect FrameDestination(const TRect& picRect, const TRect& client, const FrameShowing& showing) {
    if (!showing.Stretch) return picRect;
    return showing.StretchFine ? FitRect(picRect, client) : client;
}

TRect FrameToClient(const TRect& q, const TRect& picRect, const TRect& client, const FrameShowing& showing) {
    if (showing.Stretch) {
        const TRect d = FrameDestination(picRect, client, showing);
        const int pw = RectWidth(picRect);
        const int ph = RectHeight(picRect);
        // A frame without area has nothing to scale; the whole destination stands for it.
        if (pw <= 0 || ph <= 0) return d;
        // With picRect 400x300 and destination 800x600 at (0,0), q (100,50,200,150) maps to
        // (200,100,400,300).
        return {d.Left + MulDiv(q.Left, RectWidth(d), pw), d.Top + MulDiv(q.Top, RectHeight(d), ph),
                d.Left + MulDiv(q.Right, RectWidth(d), pw), d.Top + MulDiv(q.Bottom, RectHeight(d), ph)};
    }
    TRect r = q;
    // Without Center, PicRect lies at (0,0), so frame and client coordinates agree and no shift is
    // needed.
    if (showing.Center) r = OffsetRect(r, picRect.Left, picRect.Top);
    // The clipping keeps the result inside the frame's own rectangle.
    if (r.Left < picRect.Left) r.Left = picRect.Left;
    if (r.Right > picRect.Right) r.Right = picRect.Right;
    if (r.Top < picRect.Top) r.Top = picRect.Top;
    if (r.Bottom > picRect.Bottom) r.Bottom = picRect.Bottom;
    return r;
}

std::vector<TPoint> TilePositions(const TRect& area, int tileWidth, int tileHeight) {
    std::vector<TPoint> out;
    // Tile sizes that are not positive give no tiles and avoid the division below.
    if (tileWidth <= 0 || tileHeight <= 0) return out;
    const int rows = RectHeight(area) / tileHeight;
    const int columns = RectWidth(area) / tileWidth;
    // The <= counts include one more row and column. An area 100 wide with tiles of 30 gives x =
    // 0, 30, 60, 90, the last tile reaching 120.
    for (int i = 0; i <= rows; ++i)
        for (int j = 0; j <= columns; ++j) out.push_back({area.Left + tileWidth * j, area.Top + tileHeight * i});
    return out;
}

TPoint CenteredPosition(const TRect& area, int width, int height) {
    // The offset is halved with truncation, like PlacePictureRect.
    return {area.Left + (RectWidth(area) - width) / 2, area.Top + (RectHeight(area) - height) / 2};
}
