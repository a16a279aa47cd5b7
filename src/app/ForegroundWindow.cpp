/*
 * Keeps one backend in a function-local static that SetForegroundWindowBackend replaces; both
 * queries test its std::function members, so an unset backend answers 0 and changes nothing.
 */
#include "ForegroundWindow.h"

#include <utility>

namespace {

ForegroundWindowBackend& Backend() {
    static ForegroundWindowBackend backend;
    return backend;
}

}  // namespace

void SetForegroundWindowBackend(ForegroundWindowBackend backend) {
    Backend() = std::move(backend);
}

WindowHandle CurrentForegroundWindow() {
    return Backend().current ? Backend().current() : 0;
}

void BringToForeground(WindowHandle window) {
    if (window != 0 && Backend().bringToFront) Backend().bringToFront(window);
}
