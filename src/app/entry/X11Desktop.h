#pragma once
// The X11 desktop as the program entry needs it: whether the display can be reached, and the
// foreground window (the window with the X11 input focus).

// Whether the display that $DISPLAY names accepts a connection.
[[nodiscard]] bool X11DisplayReachable();

// Installs the X11 input focus as the backend of CurrentForegroundWindow and BringToForeground
// (ForegroundWindow.h). Each call opens its own short connection to the display, so the backend
// works before and after the application object exists; without a display it does nothing.
void InstallX11ForegroundWindow();
