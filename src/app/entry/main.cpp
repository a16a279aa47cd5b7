// The program entry: refuses a second instance, reads the run mode from the command line, loads
// the configuration once, runs the mode's main window, and ends with exit code 0 in every case.
#include "FileHelpers.h"
#include "ForegroundWindow.h"
#include "InstanceLock.h"
#include "RunModes.h"
#include "StartUp.h"
#include "X11Desktop.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    char emptyName[] = "";
    char* argument0 = argc > 0 ? argv[0] : emptyName;
    // First: a link named after a screensaver finds that screensaver's settings file.
    SetProgramArgument0(argument0);

    // Held until the process ends. A lock file that cannot be used at all does not stop the
    // program; only a lock held by another instance does.
    const InstanceLock instanceLock(InstanceLockPath());
    if (instanceLock.Result() == InstanceLockResult::HeldByAnotherInstance) return 0;

    InstallX11ForegroundWindow();
    const std::vector<std::string> arguments(argv, argv + argc);
    ParseCommandLine(arguments);
    LoadConfiguration();

    RunSelectedMode(argument0);

    if (RunMode == rmShow) BringToForeground(PreviousForegroundWindow);
    return 0;
}
