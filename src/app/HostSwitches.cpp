/*
 * Reads the screensaver-host switches: WithoutDashes strips one or two dashes, ParseHostSwitches
 * scans the arguments and then the XSCREENSAVER_WINDOW value, and ParseWindowId turns either text
 * into a nonzero 32-bit id.
 */
#include "HostSwitches.h"

#include <charconv>
#include <limits>

namespace {

// "-name", "--name" and, for a switch with a value, "-name=value".
[[nodiscard]] std::string_view WithoutDashes(std::string_view argument) {
    if (argument.starts_with("--")) return argument.substr(2);
    if (argument.starts_with('-')) return argument.substr(1);
    // An argument without a leading dash gives an empty name, which matches no switch.
    return {};
}

[[nodiscard]] bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::optional<std::uint32_t> ParseWindowId(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    int base = 10;
    // Base 16 is chosen only when something follows the prefix; "0x" alone stays base 10 and fails
    // on its "x".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // from_chars would take a sign for an unsigned type; a window id has none.
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Trailing text and values beyond 64 bits both fail here, so "12ab" and an overlong number
    // give std::nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value == 0 || value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

std::optional<HostTarget> ParseHostSwitches(std::span<const std::string> arguments, const char* xscreensaverWindow) {
    bool root = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view name = WithoutDashes(arguments[i]);
        if (name == "root") {
            root = true;
        } else if (name == "window-id" && i + 1 < arguments.size()) {
            // A valid "-window-id" returns at once, ahead of any "-root"; with an invalid id the
            // loop goes on and reads that id as the next argument.
            if (const auto window = ParseWindowId(arguments[i + 1])) return HostTarget{*window, false};
        } else if (name.starts_with("window-id=")) {
            if (const auto window = ParseWindowId(name.substr(10))) return HostTarget{*window, false};
        }
    }
    const std::optional<std::uint32_t> environmentWindow =
        xscreensaverWindow != nullptr ? ParseWindowId(xscreensaverWindow) : std::nullopt;
    // Root is decided only after the whole scan, so a "-window-id" later on the command line still
    // wins over it.
    if (root) return environmentWindow ? HostTarget{*environmentWindow, false} : HostTarget{0, true};
    if (arguments.size() <= 1 && environmentWindow) return HostTarget{*environmentWindow, false};
    return std::nullopt;
}
