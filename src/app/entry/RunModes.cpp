#include "RunModes.h"

#include "DistributeConfigForm.h"
#include "StartUp.h"
#include "X11Desktop.h"

#include <QApplication>

#include <cstdlib>

namespace {

// Whether the windowing system can be reached. Without it the application object would end
// the process with an error; a screensaver started without a desktop just ends.
[[nodiscard]] bool WindowingSystemAvailable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0' && std::string_view(platform) != "xcb") return true;
    return X11DisplayReachable();
}

}  // namespace

void RunSelectedMode(char* argument0) {
    switch (RunMode) {
        case rmNoSwitch:
        case rmConfig:
            RunSettingsDialog(argument0);
            break;
        case rmShow:
            RunShow(argument0);
            break;
        case rmPreview:
            RunPreview(argument0);
            break;
        case rmPassword:
            RunPassword();
            break;
        default:
            break;
    }
}

void RunSettingsDialog(char* argument0) {
    if (!WindowingSystemAvailable()) return;
    // Only argument 0 goes to the application object: the screensaver switches are ours, and
    // Qt must not read one of them as an option of its own.
    int argc = 1;
    char* argv[] = {argument0, nullptr};
    QApplication application(argc, argv);
    TDistributeConfigForm form;
    QObject::connect(&form, &QDialog::finished, &application, &QCoreApplication::quit);
    form.show();
    QApplication::exec();
}

void RunShow(char* /*argument0*/) {
    // The show's windows plug in here: the application object, the full-screen window
    // TFullscreenForm with its monitor covers, the music and the slideshow driver, then the
    // message loop. Until then the show ends at once, like a show that was closed right away.
    // PreviousForegroundWindow is given back by the program entry after this returns.
}

void RunPreview(char* /*argument0*/) {
    // The preview windows plug in here: TCommercePreviewForm when StaticPreviewWanted() holds,
    // else TPreviewForm running the slideshow driver in miniature, both inside ParentWindow.
}

void RunPassword() {
    // The password change plugs in here: with ParentWindow not 0, the system's password change
    // dialog owned by that window, without an application object; with 0, nothing happens.
}
