/*
 * Turns one show message into an exit decision with a switch on its kind. The only state it
 * changes is the caller's move allowance, and only for counted mouse moves.
 */
#include "ExitRules.h"

bool NoExitInputEnabled(const ExitRuleSettings& s) {
    return !s.MouseMove && !s.MousePress && !s.KeyboardPress && !s.OnlyEscKeyExit;
}

ExitRuleResult ApplyExitRules(const ShowMessage& message, const ExitRuleSettings& s,
                              std::int32_t& MouseMoveAllowance) {
    // A visible cursor invites the mouse to be used: mouse messages then never end the show.
    const bool mouseIgnored = s.ShowCursor || s.OnlyEscKeyExit;
    switch (message.Kind) {
        case ShowMessageKind::MouseMove:
            if (mouseIgnored || !s.MouseMove) return {};
            // With the allowance at 6, six moves are swallowed quietly. The seventh move before
            // the mouse timer refills it asks to exit.
            if (MouseMoveAllowance > 0) {
                --MouseMoveAllowance;
                return {};
            }
            return {.ExitAttempt = true, .Handled = false};
        case ShowMessageKind::LeftButtonDown:
        case ShowMessageKind::RightButtonDown:
            if (mouseIgnored || !s.MousePress) return {};
            return {.ExitAttempt = true, .Handled = true};
        case ShowMessageKind::KeyDown:
        case ShowMessageKind::SysKeyDown:
            if (s.OnlyEscKeyExit) return {.ExitAttempt = message.Key == kVirtualKeyEscape, .Handled = false};
            // Any key exits while the cursor shows, so a visible cursor, which already disables
            // mouse exits, never leaves the user without a way out.
            return {.ExitAttempt = s.ShowCursor || s.KeyboardPress || NoExitInputEnabled(s), .Handled = false};
        case ShowMessageKind::SysCommand:
            // The system's request to start a screensaver is swallowed without ending the show;
            // other commands pass through.
            return {.ExitAttempt = false, .Handled = message.Command == kScScreensave};
        case ShowMessageKind::MiddleButtonDown:
        case ShowMessageKind::Other:
            return {};
    }
    return {};
}
