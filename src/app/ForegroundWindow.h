#pragma once
// The foreground window: the window that has the keyboard focus on the desktop. The show
// remembers it at start and gives it back at the end, so the user returns to where they were.
//
// The desktop is reached through a backend that the executable installs at start-up (X11 input
// focus there); without one there is no foreground window (0) and nothing is ever changed, which
// is what a test or a run without a display gets.
#include <cstdint>
#include <functional>

// A native window id (an X11 window id here); 0 is no window.
using WindowHandle = std::uintptr_t;

struct ForegroundWindowBackend {
    std::function<WindowHandle()> current;          // the window that has the focus, or 0
    std::function<void(WindowHandle)> bringToFront; // gives the focus to the window
};

// Installs the desktop's backend; an empty backend (the default) stands for no desktop.
void SetForegroundWindowBackend(ForegroundWindowBackend backend);

// The current foreground window, 0 when there is none or no backend.
[[nodiscard]] WindowHandle CurrentForegroundWindow();
// Brings window to the foreground; 0 or no backend does nothing.
void BringToForeground(WindowHandle window);
