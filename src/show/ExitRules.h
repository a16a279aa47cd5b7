#pragma once
// The exit rules of the show: which mouse and keyboard messages end it. A pure state machine
// over (message, settings, mouse-move allowance), so the whole table is checked without a
// window; the show window maps the window system's events to ShowMessage and calls
// ApplyExitRules once per user action.
#include <cstdint>

enum class ShowMessageKind : std::uint8_t {
    MouseMove,
    LeftButtonDown,
    RightButtonDown,
    MiddleButtonDown,
    KeyDown,
    SysKeyDown,          // a key pressed with Alt held, or F10
    SysCommand,          // a system command; Command tells which
    Other,
};

struct ShowMessage {
    ShowMessageKind Kind = ShowMessageKind::Other;
    int Key = 0;      // virtual key code of KeyDown and SysKeyDown
    int Command = 0;  // command of SysCommand
};

inline constexpr int kVirtualKeyEscape = 27;
inline constexpr int kScScreensave = 61760;  // the system's request to start a screensaver
// Mouse-move messages tolerated between two ticks of the show's mouse timer.
inline constexpr std::int32_t kMouseMoveAllowance = 6;
inline constexpr int kMouseTimerInterval = 1000;  // ms

// The settings the rules read.
struct ExitRuleSettings {
    bool MouseMove = false;
    bool MousePress = true;
    bool KeyboardPress = true;
    bool ShowCursor = false;
    bool OnlyEscKeyExit = false;
};

struct ExitRuleResult {
    bool ExitAttempt = false;  // ask the password check and close when it allows
    bool Handled = false;      // the message is swallowed
    friend constexpr bool operator==(const ExitRuleResult&, const ExitRuleResult&) = default;
};

// True when none of MouseMove, MousePress, KeyboardPress and OnlyEscKeyExit is set: then any
// key ends the show, so there is always a way out.
[[nodiscard]] bool NoExitInputEnabled(const ExitRuleSettings& settings);

// Applies the rules to one message of a visible show window. A counted mouse move lowers
// MouseMoveAllowance while it is above 0; the move that finds it at 0 is an exit attempt.
[[nodiscard]] ExitRuleResult ApplyExitRules(const ShowMessage& message, const ExitRuleSettings& settings,
                                            std::int32_t& MouseMoveAllowance);
