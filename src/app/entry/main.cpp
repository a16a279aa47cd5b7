// The program entry: refuses a second instance, reads the run mode from the command line, loads
// the configuration once, runs the mode's main window, and ends with exit code 0 in every case.
#include "FileHelpers.h"
#include "ForegroundWindow.h"
#include "HostSwitches.h"
#include "InstanceLock.h"
#include "RunModes.h"
#include "StartUp.h"
#include "X11Desktop.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// XScreenSaver may start the next run of a program while the last is still ending from its
// SIGTERM; a hosted start waits this long for the lock instead of leaving the host's window
// black. Every other start ends at once while another instance runs.
constexpr std::chrono::milliseconds kHostedLockWait(2000);

}  // namespace

int main(int argc, char** argv) {
    char emptyName[] = "";
    char* argument0 = argc > 0 ? argv[0] : emptyName;
    // First: a link named after a screensaver finds that screensaver's settings file.
    SetProgramArgument0(argument0);

    // Held until the process ends. A lock file that cannot be used at all does not stop the
    // program; only a lock held by another instance does.
    const std::vector<std::string> arguments(argv, argv + argc);
    // Read before the screensaver switches, which keep their meaning when no host switch is given.
    const std::optional<HostTarget> hostTarget = ParseHostSwitches(arguments, std::getenv(kHostWindowVariable));

    const InstanceLock instanceLock(InstanceLockPath(),
                                    hostTarget ? kHostedLockWait : std::chrono::milliseconds(0));
    if (instanceLock.Result() == InstanceLockResult::HeldByAnotherInstance) return 0;

    if (hostTarget) {
        // The show of mode 3 in the host's window; no foreground window to give back after it.
        RunMode = rmShow;
        LoadConfiguration();
        RunHostedShow(argument0, *hostTarget);
        return 0;
    }

    InstallX11ForegroundWindow();
    ParseCommandLine(arguments);
    LoadConfiguration();

    RunSelectedMode(argument0);

    if (RunMode == rmShow) BringToForeground(PreviousForegroundWindow);
    return 0;
}
