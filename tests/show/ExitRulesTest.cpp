// The exit rules as a table: (settings, message) -> exit attempt, handled; and the mouse-move
// allowance over a sequence of moves.
#include "ExitRules.h"

#include <gtest/gtest.h>

namespace {

using K = ShowMessageKind;

// The other constants name only the fields that differ from these defaults, so each one reads as a
// change from kDefaults.
constexpr ExitRuleSettings kDefaults{};  // MousePress and KeyboardPress on
constexpr ExitRuleSettings kMoveToo{.MouseMove = true};
constexpr ExitRuleSettings kCursor{.ShowCursor = true};
// With ShowCursor on and both presses off, a key still ends the show, as a row of the table shows.
constexpr ExitRuleSettings kCursorNoKeys{.MousePress = false, .KeyboardPress = false, .ShowCursor = true};
constexpr ExitRuleSettings kEscOnly{.MouseMove = true, .OnlyEscKeyExit = true};
constexpr ExitRuleSettings kEscOnlyNoKeys{.MousePress = true, .KeyboardPress = false, .OnlyEscKeyExit = true};
// With every input off, any key still ends the show, so it can always be left.
constexpr ExitRuleSettings kNothing{.MouseMove = false, .MousePress = false, .KeyboardPress = false};
constexpr ExitRuleSettings kMouseOnly{.MouseMove = true, .MousePress = true, .KeyboardPress = false};

// key and command default to 0; in the table, key matters for KeyDown and SysKeyDown rows and
// command for SysCommand rows.
constexpr ShowMessage Msg(K kind, int key = 0, int command = 0) { return {kind, key, command}; }

// exits is compared with ExitAttempt and handled with Handled; in the table Handled is true only
// for clicks that end the show and for the screensaver request.
struct Row {
    const char* what;
    ExitRuleSettings settings;
    ShowMessage message;
    bool exits;
    bool handled;
};

// Rows are checked in a loop, so `what` is printed on failure to say which case broke.
const Row kRows[] = {
    {"default: move ignored", kDefaults, Msg(K::MouseMove), false, false},
    {"default: left click ends, swallowed", kDefaults, Msg(K::LeftButtonDown), true, true},
    {"default: right click ends", kDefaults, Msg(K::RightButtonDown), true, true},
    {"middle button never", kDefaults, Msg(K::MiddleButtonDown), false, false},
    {"middle button never, mouse all on", kMouseOnly, Msg(K::MiddleButtonDown), false, false},
    {"default: any key", kDefaults, Msg(K::KeyDown, 'A'), true, false},
    {"default: system key", kDefaults, Msg(K::SysKeyDown, 0xFF), true, false},
    {"cursor: click ignored", kCursor, Msg(K::LeftButtonDown), false, false},
    {"cursor: move ignored", ExitRuleSettings{.MouseMove = true, .ShowCursor = true}, Msg(K::MouseMove), false, false},
    {"cursor: key ends without KeyboardPress", kCursorNoKeys, Msg(K::KeyDown, 'Q'), true, false},
    {"esc only: click ignored", kEscOnly, Msg(K::LeftButtonDown), false, false},
    {"esc only: move ignored", kEscOnly, Msg(K::MouseMove), false, false},
    {"esc only: other key ignored", kEscOnly, Msg(K::KeyDown, 'A'), false, false},
    {"esc only: Escape ends", kEscOnly, Msg(K::KeyDown, kVirtualKeyEscape), true, false},
    {"esc only: Alt+Escape ends", kEscOnly, Msg(K::SysKeyDown, kVirtualKeyEscape), true, false},
    {"esc only without KeyboardPress: Escape ends", kEscOnlyNoKeys, Msg(K::KeyDown, kVirtualKeyEscape), true, false},
    {"nothing enabled: any key ends", kNothing, Msg(K::KeyDown, 'Z'), true, false},
    {"nothing enabled: click ignored", kNothing, Msg(K::LeftButtonDown), false, false},
    {"mouse only: key ignored", kMouseOnly, Msg(K::KeyDown, 'Z'), false, false},
    {"screensaver request swallowed", kDefaults, Msg(K::SysCommand, 0, kScScreensave), false, true},
    {"other system command passes", kDefaults, Msg(K::SysCommand, 0, 61536), false, false},
    {"other messages pass", kDefaults, Msg(K::Other), false, false},
};

TEST(ExitRulesTest, Table) {
    for (const Row& row : kRows) {
        // Each row starts from a full allowance, so moves in earlier rows cannot change the answer
        // of later ones.
        std::int32_t allowance = kMouseMoveAllowance;
        const ExitRuleResult r = ApplyExitRules(row.message, row.settings, allowance);
        EXPECT_EQ(r.ExitAttempt, row.exits) << row.what;
        EXPECT_EQ(r.Handled, row.handled) << row.what;
    }
}

TEST(ExitRulesTest, SixMovesAreToleratedAndTheSeventhEnds) {
    std::int32_t allowance = kMouseMoveAllowance;
    // Six tolerated moves take the allowance from kMouseMoveAllowance down to 0.
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(ApplyExitRules(Msg(K::MouseMove), kMoveToo, allowance).ExitAttempt) << "move " << i;
    EXPECT_EQ(allowance, 0);
    // The seventh move exits, and the allowance stays at 0 instead of going negative.
    EXPECT_TRUE(ApplyExitRules(Msg(K::MouseMove), kMoveToo, allowance).ExitAttempt);
    EXPECT_EQ(allowance, 0);
}

TEST(ExitRulesTest, IgnoredMovesDoNotSpendTheAllowance) {
    std::int32_t allowance = kMouseMoveAllowance;
    // MouseMove is off in kDefaults, so these moves are ignored before any counting.
    for (int i = 0; i < 20; ++i) (void)ApplyExitRules(Msg(K::MouseMove), kDefaults, allowance);
    EXPECT_EQ(allowance, kMouseMoveAllowance);
}

// ShowCursor is not one of the four: setting it with every input off still leaves no exit input,
// while OnlyEscKeyExit alone counts as one.
TEST(ExitRulesTest, NoExitInputEnabledOnlyWhenAllFourAreOff) {
    EXPECT_TRUE(NoExitInputEnabled(kNothing));
    EXPECT_TRUE(NoExitInputEnabled(ExitRuleSettings{.MousePress = false, .KeyboardPress = false, .ShowCursor = true}));
    EXPECT_FALSE(NoExitInputEnabled(kDefaults));
    EXPECT_FALSE(NoExitInputEnabled(ExitRuleSettings{.MousePress = false, .KeyboardPress = false, .OnlyEscKeyExit = true}));
}

}  // namespace
