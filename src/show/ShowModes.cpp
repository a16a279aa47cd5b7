/*
 * Starts each run mode of the screensaver. A window mode first checks that a windowing system can
 * be reached. It then builds one QApplication from argument0 alone, shows the mode's form and runs
 * the event loop until it quits. The forms live in inner scopes, so each is destroyed before the
 * music players are freed and the application object goes. The hosted mode also joins the
 * termination signals to closing its form.
 */
#include "ShowModes.h"

#include "CursorDisplay.h"
#include "FullscreenForm.h"
#include "HostedShowForm.h"
#include "MusicPlaylist.h"
#include "Password.h"
#include "PreviewForm.h"
#include "Settings.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QCursor>

#include <X11/Xlib.h>

#include <cstdlib>
#include <string_view>

namespace {

// Whether Qt can reach its windowing system; without one the application object would end the
// process with an error, and a screensaver without a desktop simply ends.
[[nodiscard]] bool WindowingSystemAvailable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // Any platform other than xcb counts as available without a probe, so the offscreen platform
    // runs with no display.
    if (platform != nullptr && *platform != '\0' && std::string_view(platform) != "xcb") return true;
    // For xcb, or when no platform is set, opening a display connection is the probe; closing it
    // at once leaves nothing open.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XCloseDisplay(display);
    return true;
}

// The pointer follows the cursor display count: hidden while the count is below 0.
void FollowCursorDisplayCount() {
    SetCursorVisibilityObserver([](bool visible) {
        if (visible) {
            while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
        } else if (QGuiApplication::overrideCursor() == nullptr) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
        }
    });
}

[[nodiscard]] std::uintptr_t WindowId(std::int32_t handle) {
    // X11 window ids are 32-bit values; a number given as negative is the same 32 bits.
    return static_cast<std::uintptr_t>(static_cast<std::uint32_t>(handle));
}

}  // namespace

int RunShowMode(char* argument0) {
    if (!WindowingSystemAvailable()) return 0;
    int argc = 1;
    char* argv[] = {argument0, nullptr};
    QApplication application(argc, argv);
    // Closing the last window does not end exec; the loop ends only on an explicit quit.
    application.setQuitOnLastWindowClosed(false);
    FollowCursorDisplayCount();
    {
        TFullscreenForm form;
        form.FormShow();
        QApplication::exec();
    }
    FreeMusicPlayers();
    // Cleared before return, since the observer calls into the application object, which is
    // destroyed then.
    SetCursorVisibilityObserver(nullptr);
    return 0;
}

int RunPreviewMode(char* argument0, std::int32_t parentWindow, bool staticPreview) {
    if (!WindowingSystemAvailable()) return 0;
    int argc = 1;
    char* argv[] = {argument0, nullptr};
    QApplication application(argc, argv);
    if (staticPreview) {
        TCommercePreviewForm form(WindowId(parentWindow), ScreensaverSettings.Build_StaticImage);
        // A form that could not be placed in the parent window ends the mode without an event
        // loop.
        if (!form.Placed()) return 0;
        form.FormShow();
        QApplication::exec();
    } else {
        TPreviewForm form(WindowId(parentWindow));
        if (!form.Placed()) return 0;
        form.FormShow();
        QApplication::exec();
    }
    return 0;
}

int RunHostedShowMode(char* argument0, std::uintptr_t hostWindow, bool useVirtualRoot) {
    CatchTerminationSignals();
    if (!WindowingSystemAvailable()) return 0;
    // With useVirtualRoot the virtual root replaces the hostWindow that was passed.
    if (useVirtualRoot) hostWindow = VirtualRootWindow();
    int argc = 1;
    char* argv[] = {argument0, nullptr};
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    {
        THostedShowForm form(hostWindow);
        if (form.Placed()) {
            // The form is closed on the loop's thread before exit(0) makes exec return; the form
            // is then destroyed at the end of the scope.
            OnTerminationSignal(form, [&form] {
                form.FormClose();
                QCoreApplication::exit(0);
            });
            form.FormShow();
            QApplication::exec();
        }
    }
    FreeMusicPlayers();
    return 0;
}

int RunPasswordMode(std::int32_t parentWindow) {
    // With parentWindow 0 there is no call, so no password change runs.
    if (parentWindow != 0) ChangeScreensaverPassword(WindowId(parentWindow));
    return 0;
}
