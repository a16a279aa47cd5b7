#pragma once
// The application's style with a shorter wait before a hint (tool tip) appears.
#include <QProxyStyle>

class HintDelayStyle : public QProxyStyle {
    Q_OBJECT
public:
    // delay: milliseconds from resting the mouse to showing the hint.
    explicit HintDelayStyle(int delay);

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

private:
    int delay_;
};
