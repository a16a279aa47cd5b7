#pragma once
// The system's screensaver password. The program keeps no password of its own: the show asks
// the system's check before it ends on user input, and the change-password mode hands the
// change to the system.
//
// The system's side: the value "ScreenSaveUsePassword" of the registry key
// "Control Panel\desktop" (non-zero: a password is asked when a screensaver ends), and two
// libraries in the system folder, loaded by full path and released after the one call:
//   "PASSWORD.CPL"  int VerifyScreenSavePwd(std::uintptr_t window)   non-zero: may end
//   "MPR.DLL"       std::uint32_t PwdChangePasswordA(const char* provider, std::uintptr_t
//                       parent, std::uint32_t, std::uint32_t)        result not used
// Where a library or its export is missing, the operation takes its failure path: the show may
// end, and the change does nothing.
#include <cstdint>
#include <string>

// The system folder the libraries are loaded from, ending in "/". Never the current folder:
// a relative setting is not used.
inline constexpr const char* kDefaultSystemFolder = "/usr/lib/tovalin/";
[[nodiscard]] std::string SystemFolder();
// Tests and installers point it elsewhere; an empty text restores the default.
void SetSystemFolder(std::string folder);

inline constexpr const char* kPasswordCheckLibrary = "PASSWORD.CPL";
inline constexpr const char* kPasswordChangeLibrary = "MPR.DLL";
inline constexpr const char* kPasswordFlagKey = "Control Panel\\desktop";
inline constexpr const char* kPasswordFlagValue = "ScreenSaveUsePassword";

// Whether the system asks for a password when a screensaver ends: the registry flag is a
// 32-bit integer other than 0. Anything else (no key, no value, not a number) is false.
[[nodiscard]] bool ScreensaverPasswordInUse();

// True when the show may end. With the flag set, runs the system's check owned by `window`;
// with changeCursor the cursor shows while the check runs.
[[nodiscard]] bool VerifyPassword(std::uintptr_t window, bool changeCursor);

// Asks the system to change the screensaver password, owned by `parentWindow`.
void ChangeScreensaverPassword(std::uintptr_t parentWindow);

// The full path of a library in the system folder; empty when the folder is not absolute.
[[nodiscard]] std::string SystemLibraryPath(const char* libraryName);
