#pragma once
// The cursor display count and the screensaver-running flag: the system state the show
// changes while it runs.
//
// The cursor shows while the count is 0 or more; ShowCursor(true) raises the count by one and
// ShowCursor(false) lowers it, so every hide is undone by exactly one show. A window layer
// installs an observer that makes the pointer visible or invisible when that changes.
#include <functional>

// Raises (show) or lowers (hide) the cursor display count; returns the new count.
int ShowCursor(bool show);
[[nodiscard]] int CursorDisplayCount();
[[nodiscard]] bool CursorVisible();
// Called with the new visibility whenever it changes; an empty function removes the observer.
void SetCursorVisibilityObserver(std::function<void(bool visible)> observer);

// Whether the system was told that a screensaver runs.
[[nodiscard]] bool ScreensaverRunning();
// Tells the system that a screensaver runs or has ended; with changeCursor also hides the
// cursor (running) or shows it again (ended).
void SetScreensaverRunning(bool running, bool changeCursor);

// Back to count 0, not running, no observer; for tests.
void ResetCursorDisplay();
