#pragma once
// The switches of the X11 screensaver hosts (XScreenSaver and the desktops' screensavers that
// run its programs), read before the screensaver switches: such a host starts the program with
// "-root" or "-window-id ID", or with the window in the environment variable
// XSCREENSAVER_WINDOW, and expects it to draw the show into that window until it sends SIGTERM.
//
// Precedence, so that the screensaver switches keep their meaning:
//   1. "-window-id ID" anywhere on the command line names the window;
//   2. "-root" uses XSCREENSAVER_WINDOW when it holds a window id, else the screen's virtual
//      root (looked up on the X server by the show);
//   3. XSCREENSAVER_WINDOW alone counts only when there is no argument at all, so a start with
//      /s, /c, /p or /a from inside a host's environment is still that run mode.
// Either switch may also be written with two dashes. A "-window-id" whose id is missing or not
// a window id is no host switch, and the command line goes to ParseCommandLine unchanged.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct HostTarget {
    // The window to draw into; 0 together with UseVirtualRoot: the screen's virtual root.
    std::uint32_t Window = 0;
    bool UseVirtualRoot = false;

    friend bool operator==(const HostTarget&, const HostTarget&) = default;
};

inline constexpr const char* kHostWindowVariable = "XSCREENSAVER_WINDOW";

// arguments[0] is the program's path. xscreensaverWindow: the value of XSCREENSAVER_WINDOW, or
// nullptr when it is not set. std::nullopt: not started by a host.
[[nodiscard]] std::optional<HostTarget> ParseHostSwitches(std::span<const std::string> arguments,
                                                          const char* xscreensaverWindow);

// A window id as the hosts write it: decimal, or hexadecimal after "0x" or "0X"; blanks around
// it are allowed. X11 ids are nonzero and fit in 32 bits; anything else is std::nullopt.
[[nodiscard]] std::optional<std::uint32_t> ParseWindowId(std::string_view text);
