/*
 * Checks how a window to draw into is chosen from the command line and the XSCREENSAVER_WINDOW
 * environment value. ParseWindowId reads a single id. ParseHostSwitches weighs the host switches
 * against the environment value and leaves the screensaver's own slash and dash switches alone.
 */
#include "HostSwitches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct WindowIdCase {
    const char* text;
    std::optional<std::uint32_t> expected;
};

// An id is decimal, or hexadecimal after 0x or 0X, with surrounding whitespace dropped. A sign,
// trailing letters, a bare "0x", zero or any value above 0xffffffff give no id.
TEST(ParseWindowId, DecimalOrHexadecimalNonzeroAndWithinThirtyTwoBits) {
    const WindowIdCase cases[] = {
        {"4194311", 4194311u},
        {"0x400007", 0x400007u},
        {"0X1a00003", 0x1a00003u},
        {" 0x400007\n", 0x400007u},  // as read from an environment written by a shell
        {"4294967295", 4294967295u},
        {"0xffffffff", 0xffffffffu},
        {"4294967296", std::nullopt},
        {"0x100000000", std::nullopt},
        {"0", std::nullopt},
        {"0x0", std::nullopt},
        {"0x", std::nullopt},
        {"", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"12abc", std::nullopt},
        {"0x12g", std::nullopt},
        {"window", std::nullopt},
    };
    for (const WindowIdCase& c : cases) EXPECT_EQ(ParseWindowId(c.text), c.expected) << '"' << c.text << '"';
}

struct HostCase {
    std::vector<std::string> arguments;  // after argument 0
    const char* environmentWindow;       // XSCREENSAVER_WINDOW, nullptr: not set
    std::optional<HostTarget> expected;
};

// A command-line id wins over the environment. -root takes the environment window when it reads as
// an id, and otherwise the virtual root. With no arguments, only a readable environment id is
// taken.
TEST(ParseHostSwitches, TheHostsSwitchesAndTheScreensaverSwitchesKeepApart) {
    const std::optional<HostTarget> none;
    // The virtual root is id 0 with the second member true; each window taken from an id has it
    // false.
    const HostTarget virtualRoot{0, true};
    const HostCase cases[] = {
        {{"-window-id", "0x400007"}, nullptr, HostTarget{0x400007, false}},
        {{"--window-id", "77"}, nullptr, HostTarget{77, false}},
        {{"-window-id=0x51"}, nullptr, HostTarget{0x51, false}},
        {{"-window-id", "0x51"}, "0x99", HostTarget{0x51, false}},  // the command line wins
        {{"-root", "-window-id", "0x51"}, "0x99", HostTarget{0x51, false}},
        {{"-root"}, nullptr, virtualRoot},
        {{"--root"}, nullptr, virtualRoot},
        {{"-root"}, "0x1e00001", HostTarget{0x1e00001, false}},  // XScreenSaver's own window
        {{"-root"}, "junk", virtualRoot},
        {{}, "0x1e00001", HostTarget{0x1e00001, false}},
        {{}, "junk", none},
        {{}, nullptr, none},
        // The screensaver switches keep their meaning, also inside a host's environment.
        {{"/s"}, "0x1e00001", none},
        {{"/p", "1234"}, "0x1e00001", none},
        {{"/c"}, nullptr, none},
        {{"-s"}, nullptr, none},
        {{"/root"}, nullptr, none},  // "/r...": the show of mode 3, not a host switch
        // A window-id switch without a usable id is no host switch.
        {{"-window-id"}, nullptr, none},
        {{"-window-id", "abc"}, nullptr, none},
        {{"-window-id", "0"}, nullptr, none},
    };
    for (const HostCase& c : cases) {
        // Argument 0 is put in front, so each case lists only what follows it on a real command
        // line.
        std::vector<std::string> arguments{"/usr/bin/zelvoscreen"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        // shown joins the case's arguments for the failure message.
        std::string shown;
        for (const std::string& a : c.arguments) shown += a + " ";
        EXPECT_EQ(ParseHostSwitches(arguments, c.environmentWindow), c.expected)
            << shown << "env " << (c.environmentWindow ? c.environmentWindow : "(unset)");
    }
}

}  // namespace
