#include "RunModes.h"

#include "DistributeConfigForm.h"
#include "ShowModes.h"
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

void RunShow(char* argument0) { RunShowMode(argument0); }

void RunPreview(char* argument0) { RunPreviewMode(argument0, ParentWindow, StaticPreviewWanted()); }

void RunHostedShow(char* argument0, const HostTarget& target) {
    RunHostedShowMode(argument0, target.Window, target.UseVirtualRoot);
}

void RunPassword() { RunPasswordMode(ParentWindow); }
