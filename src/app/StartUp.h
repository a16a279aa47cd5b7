#pragma once
// The run state of the program and the start-up steps that fill it: the command line becomes a
// run mode, and the configuration (settings file, media lists) is loaded once.
//
// The command line follows the screensaver switches: the first argument's second character,
// in either letter case, selects the mode (the first character, normally "/" or "-", is not
// looked at), and the modes 4 and 5 take a window id as the second argument.
#include "ForegroundWindow.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Run modes (values of RunMode).
inline constexpr std::int32_t rmNoSwitch = 1;  // no switch: the settings dialog
inline constexpr std::int32_t rmConfig = 2;    // "C": the settings dialog
inline constexpr std::int32_t rmShow = 3;      // "S" or any other letter: the full-screen show
inline constexpr std::int32_t rmPreview = 4;   // "P" and a window id: the preview in that window
inline constexpr std::int32_t rmPassword = 5;  // "A" and a window id: change the password

// The run mode, 1..5; starts as rmNoSwitch and never changes after ParseCommandLine.
extern std::int32_t RunMode;
// The window id of the second argument in the modes 4 and 5; 0 when none was read or it is no
// number.
extern std::int32_t ParentWindow;
// The window that had the focus when the show started (mode 3 only), else 0.
extern WindowHandle PreviousForegroundWindow;

// Sets RunMode, ParentWindow and PreviousForegroundWindow from the arguments; arguments[0] is
// the program's path. A first argument of one character leaves no letter to read and counts as
// no switch.
void ParseCommandLine(std::span<const std::string> arguments);

// Sets ParentWindow from text: a signed 32-bit decimal number, else 0.
void ReadParentWindow(std::string_view text);

// The start-up load: seeds the random generator, LocateFiles, LoadSettings, the lists
// "Pictures", "Music", "Flash", "Video" and "Web", then ShuffleLists. Runs once per process.
void LoadConfiguration();

// Whether the preview shows one fixed picture: Build_UseStaticPreview is on and ResolveEntry
// accepts Build_StaticImage, which it may rewrite in place (the static preview then uses the
// rewritten path).
[[nodiscard]] bool StaticPreviewWanted();

// Back to the state before ParseCommandLine; for tests.
void ResetRunState();
