/*
 * Finds the system's password libraries and asks them to verify or change the screensaver
 * password. SystemLibraryPath builds an absolute path from SystemFolder and refuses a relative
 * folder. VerifyPassword reads the registry flag first and returns true at once when it is not
 * set; otherwise it loads the check library for one call, showing the cursor around it when asked.
 * Each library is released when its SharedLibrary leaves scope.
 */
#include "Password.h"

#include "CursorDisplay.h"
#include "IntegerText.h"
#include "Registry.h"
#include "SharedLibrary.h"

#include <utility>

namespace {

std::string systemFolder;

using VerifyScreenSavePwdProc = int (*)(std::uintptr_t window);
using PwdChangePasswordProc = std::uint32_t (*)(const char* provider, std::uintptr_t parent, std::uint32_t,
                                                std::uint32_t);

}  // namespace

std::string SystemFolder() { return systemFolder.empty() ? std::string(kDefaultSystemFolder) : systemFolder; }

void SetSystemFolder(std::string folder) { systemFolder = std::move(folder); }

std::string SystemLibraryPath(const char* libraryName) {
    std::string folder = SystemFolder();
    // A relative folder would load from wherever the program was started.
    if (folder.empty() || folder.front() != '/') return {};
    // The slash is added only when missing: "/opt/x" and "/opt/x/" both give
    // "/opt/x/PASSWORD.CPL".
    if (folder.back() != '/') folder += '/';
    return folder + libraryName;
}

bool ScreensaverPasswordInUse() {
    const auto value = ReadRegistryValue(kPasswordFlagKey, kPasswordFlagValue);
    if (!value) return false;
    const auto number = ParseProfileInteger(*value);
    // A value that parses to 0 means no password is asked.
    return number && *number != 0;
}

bool VerifyPassword(std::uintptr_t window, bool changeCursor) {
    if (!ScreensaverPasswordInUse()) return true;
    if (changeCursor) ShowCursor(true);
    // Stays true when the library or its export cannot be found, so a missing check lets the show
    // end.
    bool mayEnd = true;
    {
        const SharedLibrary library(SystemLibraryPath(kPasswordCheckLibrary));
        if (const auto verify = library.Find<VerifyScreenSavePwdProc>("VerifyScreenSavePwd"))
            mayEnd = verify(window) != 0;
    }
    if (changeCursor) ShowCursor(false);
    return mayEnd;
}

void ChangeScreensaverPassword(std::uintptr_t parentWindow) {
    const SharedLibrary library(SystemLibraryPath(kPasswordChangeLibrary));
    if (const auto change = library.Find<PwdChangePasswordProc>("PwdChangePasswordA"))
        (void)change("SCRSAVE", parentWindow, 0, 0);
}
