#pragma once
// The show inside a window of a screensaver host (XScreenSaver, or a desktop's screensaver
// that runs its programs): the full show of mode 3 (backdrop, captions, splash, music) drawn
// into the host's window as a child that always fills it. The host owns the screen, the
// cursor and the decision to end: there are no exit rules, no topmost band and no monitor
// covers here, and the show ends when the host sends a termination signal or destroys its
// window.
#include "RunZelvoscreen.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QtControlHost;
class QTimer;

class THostedShowForm : public QWidget {
public:
    explicit THostedShowForm(std::uintptr_t hostWindow);
    ~THostedShowForm() override;

    // Whether the host's window exists and the form became its child.
    [[nodiscard]] bool Placed() const { return placed_; }
    // Shows the form and starts the music and the slideshow driver.
    void FormShow();
    // Stops the slideshow and the music; safe to call more than once.
    void FormClose();
    // Fits the form to the host window's present size; false when that window has gone.
    bool FollowHostWindowSize();

    [[nodiscard]] TRunZelvoscreen* Driver() const { return driver_.get(); }

private:
    std::uintptr_t hostWindow_ = 0;
    QtControlHost* host_ = nullptr;  // child widget; outlives the driver
    QTimer* sizeTimer_ = nullptr;
    std::unique_ptr<TRunZelvoscreen> driver_;
    bool placed_ = false;
    bool closed_ = false;
};

// The window XScreenSaver's programs draw into when started with "-root" alone: the screen's
// virtual root (a child of the root window that carries the property __SWM_VROOT, as some
// window managers and XScreenSaver itself set), else the root window. 0 without a display.
[[nodiscard]] std::uintptr_t VirtualRootWindow();
