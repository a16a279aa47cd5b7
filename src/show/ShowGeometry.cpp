/*
 * Places the show's windows by arithmetic on the monitor list alone, with no windowing calls; the
 * first monitor holds the show window and MonitorCoverRects gives the rest.
 */
#include "ShowGeometry.h"

int MonitorsTotalWidth(std::span<const TRect> monitors) {
    int total = 0;
    for (const TRect& m : monitors) total += RectWidth(m);
    return total;
}

ShowLayout FullscreenLayout(std::span<const TRect> monitors, bool imageSameMonitor) {
    if (monitors.empty()) return {};
    if (monitors.size() == 1 || imageSameMonitor)
        return {.Window = monitors.front(), .CoverOtherMonitors = monitors.size() >= 2};
    // Monitors 1920 and 1280 wide give a window from 0 to 3200 across, as high as the primary
    // monitor only.
    return {.Window = {0, 0, MonitorsTotalWidth(monitors), RectHeight(monitors.front())},
            .CoverOtherMonitors = false};
}

std::vector<TRect> MonitorCoverRects(std::span<const TRect> monitors) {
    if (monitors.size() < 2) return {};
    return {monitors.begin() + 1, monitors.end()};
}

TRect PreviewChildRect(int clientWidth, int clientHeight, int windowWidth, int windowHeight,
                       const TRect& parentRect) {
    // A framed window gives negative offsets: client 100x80 inside a 108x110 window puts left at
    // -8 and top at -30, and a 200-wide parent then gets width 218.
    const int top = clientHeight - windowHeight;
    const int left = clientWidth - windowWidth;
    const int width = RectWidth(parentRect) - left + 10;
    const int height = RectHeight(parentRect) - top + 10;
    return {left, top, left + width, top + height};
}
