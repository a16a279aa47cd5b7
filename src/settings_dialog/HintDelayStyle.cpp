#include "HintDelayStyle.h"

#include <QApplication>
#include <QStyleFactory>

// The base is a fresh copy of the current style: QApplication::setStyle deletes the style it
// replaces.
HintDelayStyle::HintDelayStyle(int delay)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), delay_(delay) {}

int HintDelayStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) return delay_;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
