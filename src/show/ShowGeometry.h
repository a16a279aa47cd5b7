#pragma once
// Where the show's windows go, as pure functions of the monitors (half-open rectangles in
// desktop coordinates, the primary monitor first).
#include "Rect.h"

#include <span>
#include <vector>

struct ShowLayout {
    TRect Window = kEmptyRect;     // the show window
    bool CoverOtherMonitors = false;  // the other monitors get cover windows
    friend constexpr bool operator==(const ShowLayout&, const ShowLayout&) = default;
};

// The sum of the monitors' widths.
[[nodiscard]] int MonitorsTotalWidth(std::span<const TRect> monitors);

// One monitor, or imageSameMonitor: the whole primary monitor, and covers on the others when
// there are any. Otherwise one window from 0, 0 as wide as all monitors together and as high
// as the primary monitor. No monitor at all: an empty window.
[[nodiscard]] ShowLayout FullscreenLayout(std::span<const TRect> monitors, bool imageSameMonitor);

// The covers' rectangles: every monitor after the first (the one the show window fills).
[[nodiscard]] std::vector<TRect> MonitorCoverRects(std::span<const TRect> monitors);

// A preview window made a child of the panel window: its frame and caption are moved above
// and to the left of the parent's visible area, and its client area covers the parent,
// reaching 10 pixels beyond its right and bottom edges. windowWidth/Height include the frame,
// clientWidth/Height do not (equal for a frameless child); parentRect is the parent's window
// rectangle. Returns the window's rectangle in the parent's coordinates.
[[nodiscard]] TRect PreviewChildRect(int clientWidth, int clientHeight, int windowWidth, int windowHeight,
                                     const TRect& parentRect);
