/*
 * Keeps the cursor count, the running flag and the visibility observer in file-local state shared
 * by every caller. ShowCursor is the one place that changes the count and notifies;
 * SetScreensaverRunning goes through it.
 */
#include "CursorDisplay.h"

#include <utility>

namespace {

int cursorCount = 0;
bool screensaverRunning = false;
std::function<void(bool)> visibilityObserver;

}  // namespace

int ShowCursor(bool show) {
    const bool wasVisible = CursorVisible();
    cursorCount += show ? 1 : -1;
    // The observer hears only a crossing between 0 and -1. From 0, a hide gives -1 and calls it
    // with false; a second hide, from -1 to -2, stays silent.
    if (CursorVisible() != wasVisible && visibilityObserver) visibilityObserver(CursorVisible());
    return cursorCount;
}

int CursorDisplayCount() { return cursorCount; }

bool CursorVisible() { return cursorCount >= 0; }

void SetCursorVisibilityObserver(std::function<void(bool visible)> observer) {
    visibilityObserver = std::move(observer);
}

bool ScreensaverRunning() { return screensaverRunning; }

void SetScreensaverRunning(bool running, bool changeCursor) {
    screensaverRunning = running;
    if (changeCursor) ShowCursor(!running);
}

void ResetCursorDisplay() {
    cursorCount = 0;
    screensaverRunning = false;
    visibilityObserver = nullptr;
}
