/*
 * Maps Qt input events to the exit rules' messages. ShowMessageFromEvent keeps only spontaneous
 * events whose receiver is a window and sorts them into mouse, button and key messages. For keys
 * it calls VirtualKeyFromQtKey, which turns the Qt code into the virtual key the rules compare.
 */
#include "ShowMessages.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>

int VirtualKeyFromQtKey(int qtKey) {
    if (qtKey == Qt::Key_Escape) return kVirtualKeyEscape;
    // Qt's codes for A to Z and 0 to 9 equal their upper-case ASCII values, so they pass
    // unchanged; Qt::Key_A is 65.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    return 0xFF;
}

std::optional<ShowMessage> ShowMessageFromEvent(const QObject* receiver, const QEvent* event) {
    // A widget receiver gives std::nullopt here, before the event type is looked at.
    if (receiver == nullptr || !receiver->isWindowType() || !event->spontaneous()) return std::nullopt;
    switch (event->type()) {
        case QEvent::MouseMove:
            return ShowMessage{.Kind = ShowMessageKind::MouseMove};
        case QEvent::MouseButtonPress:
        // A double click is handled as one more press of that button.
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            switch (mouse->button()) {
                case Qt::LeftButton: return ShowMessage{.Kind = ShowMessageKind::LeftButtonDown};
                case Qt::RightButton: return ShowMessage{.Kind = ShowMessageKind::RightButtonDown};
                case Qt::MiddleButton: return ShowMessage{.Kind = ShowMessageKind::MiddleButtonDown};
                // Other buttons still give a message, of kind Other, unlike unknown event types,
                // which give std::nullopt.
                default: return ShowMessage{.Kind = ShowMessageKind::Other};
            }
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            // Alt held, or F10, makes a system key.
            const bool system = (key->modifiers() & Qt::AltModifier) || key->key() == Qt::Key_F10 ||
                                key->key() == Qt::Key_Alt;
            // Alt pressed on its own also makes a system key.
            return ShowMessage{.Kind = system ? ShowMessageKind::SysKeyDown : ShowMessageKind::KeyDown,
                               .Key = VirtualKeyFromQtKey(key->key())};
        }
        default:
            return std::nullopt;
    }
}
