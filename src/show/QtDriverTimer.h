#pragma once
// The driver's timer on the framework timer: fires from the Qt event loop.
#include "DriverTimer.h"
#include "Timer.h"

class QtDriverTimer : public DriverTimer {
public:
    QtDriverTimer() {
        timer_.SetEnabled(false);
        timer_.OnTimer = [this] {
            if (OnTimer) OnTimer();
        };
    }
    [[nodiscard]] int Interval() const override { return timer_.Interval(); }
    void SetInterval(int milliseconds) override { timer_.SetInterval(milliseconds); }
    [[nodiscard]] bool Enabled() const override { return timer_.Enabled(); }
    void SetEnabled(bool enabled) override { timer_.SetEnabled(enabled); }

private:
    TTimer timer_;
};
