#include "X11Desktop.h"

#include "ForegroundWindow.h"

#include <X11/Xlib.h>

#include <memory>

namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

[[nodiscard]] DisplayConnection OpenDisplay() { return DisplayConnection(XOpenDisplay(nullptr)); }

[[nodiscard]] WindowHandle FocusedWindow() {
    const DisplayConnection display = OpenDisplay();
    if (!display) return 0;
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(display.get(), &focus, &revertTo);
    // None and PointerRoot are states of the focus, not windows.
    if (focus == None || focus == PointerRoot) return 0;
    return static_cast<WindowHandle>(focus);
}

// Errors (a window that has gone in the meantime) are dropped: nothing is reported to the user.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

void FocusWindow(WindowHandle window) {
    const DisplayConnection display = OpenDisplay();
    if (!display) return;
    const auto previousHandler = XSetErrorHandler(IgnoreError);
    const auto id = static_cast<Window>(window);
    XRaiseWindow(display.get(), id);
    XSetInputFocus(display.get(), id, RevertToParent, CurrentTime);
    XSync(display.get(), False);
    XSetErrorHandler(previousHandler);
}

}  // namespace

bool X11DisplayReachable() { return static_cast<bool>(OpenDisplay()); }

void InstallX11ForegroundWindow() {
    SetForegroundWindowBackend({FocusedWindow, FocusWindow});
}
