#include "WindowTopmost.h"

#include <QWidget>
#include <QWindow>

void SetTopmost(QWidget& window, bool onTop) {
    // Changing the widget's flags would hide and re-create the native window; the QWindow's
    // flag only updates the window manager's state.
    if (QWindow* handle = window.windowHandle()) {
        handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
    } else {
        window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    }
    if (onTop) window.raise();
}
