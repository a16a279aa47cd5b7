#include "ForeignParent.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>

namespace {

constexpr int kParentCheckInterval = 500;  // ms

// A window that vanished between two requests is not worth a message.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// One connection for these questions, opened at the first and kept for the run.
[[nodiscard]] Display* Connection() {
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

}  // namespace

std::optional<TRect> ForeignWindowRect(std::uintptr_t window) {
    Display* display = Connection();
    if (display == nullptr || window == 0) return std::nullopt;
    const auto previous = XSetErrorHandler(IgnoreXError);
    XWindowAttributes attributes{};
    const Status ok = XGetWindowAttributes(display, static_cast<Window>(window), &attributes);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (ok == 0) return std::nullopt;
    return TRect{0, 0, attributes.width, attributes.height};
}

bool EmbedInForeignWindow(QWidget& widget, std::uintptr_t window) {
    if (!ForeignWindowRect(window)) return false;
    QWindow* foreign = QWindow::fromWinId(static_cast<WId>(window));
    if (foreign == nullptr) return false;
    widget.setAttribute(Qt::WA_NativeWindow);
    (void)widget.winId();
    widget.windowHandle()->setParent(foreign);
    return true;
}

void QuitWhenForeignWindowGoes(QWidget& owner, std::uintptr_t window) {
    auto* timer = new QTimer(&owner);
    QObject::connect(timer, &QTimer::timeout, &owner, [window] {
        // exit, not quit: quit first asks every window to close, and a window whose parent
        // has gone can no longer be asked.
        if (!ForeignWindowRect(window)) QCoreApplication::exit(0);
    });
    timer->start(kParentCheckInterval);
}
