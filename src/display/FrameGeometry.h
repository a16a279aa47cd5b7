#pragma once
// Where the frame lies on the control and which part of it a change touches: pure geometry
// on half-open rectangles, in client coordinates unless said otherwise.
#include "Rect.h"

#include <vector>

// The largest rectangle with `source`'s aspect ratio that fits in `target`, centred in it.
// A source without area fits as `target` itself.
[[nodiscard]] TRect FitRect(const TRect& source, const TRect& target);

// Where a frame of frameWidth x frameHeight lies in a client area: at (0, 0), or centred
// (with a negative left or top edge when the frame is larger; `div` truncates toward zero).
[[nodiscard]] TRect PlacePictureRect(int frameWidth, int frameHeight, int clientWidth, int clientHeight,
                                     bool center);

// How the frame is shown: unscaled at PicRect, stretched over the client area, or stretched
// with its aspect ratio kept (FitRect of PicRect in the client area).
struct FrameShowing {
    bool Stretch = false;
    bool StretchFine = false;
    bool Center = false;
};

// The client rectangle that frame rectangle `q` (frame coordinates) covers on the control.
[[nodiscard]] TRect FrameToClient(const TRect& q, const TRect& picRect, const TRect& client,
                                  const FrameShowing& showing);

// The client rectangle the frame is drawn into: PicRect, FitRect(PicRect, client) or client.
[[nodiscard]] TRect FrameDestination(const TRect& picRect, const TRect& client, const FrameShowing& showing);

// Top-left corners of the tiles of a tileWidth x tileHeight picture that fill `area` from its
// top-left corner, row by row; the last row and column may reach past the area's edge.
[[nodiscard]] std::vector<TPoint> TilePositions(const TRect& area, int tileWidth, int tileHeight);

// Top-left corner of a width x height picture centred in `area` (negative when larger).
[[nodiscard]] TPoint CenteredPosition(const TRect& area, int width, int height);
