#pragma once
// The application-wide message hook of the show: Qt's events mapped to the messages of the
// exit rules. Qt hands every user input event first to the window (a QWindow) and then again
// to the widget inside it; only the first, with a window as receiver, is taken, so each user
// action is seen once. Events that Qt makes up itself (not spontaneous) are no user action.
#include "ExitRules.h"

#include <optional>

class QEvent;
class QObject;

// The message of one event, or std::nullopt when the event is not one the hook looks at.
[[nodiscard]] std::optional<ShowMessage> ShowMessageFromEvent(const QObject* receiver, const QEvent* event);

// The virtual key code of a Qt key: 27 for Escape, letters and digits as their upper-case
// characters, 0xFF for every other key.
[[nodiscard]] int VirtualKeyFromQtKey(int qtKey);
