#pragma once
// The slideshow driver's timer, behind a small interface so that the driver's rhythm can be
// stepped by hand in tests. The window build uses the framework timer (QtDriverTimer.h);
// ManualTimer fires only when told to.
#include <functional>

class DriverTimer {
public:
    virtual ~DriverTimer() = default;

    // Milliseconds between events; 0 never fires.
    [[nodiscard]] virtual int Interval() const = 0;
    virtual void SetInterval(int milliseconds) = 0;
    [[nodiscard]] virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

    // Runs on the main thread at every event while Enabled.
    std::function<void()> OnTimer;
};

// A timer that keeps Interval and Enabled and fires only through Fire().
class ManualTimer : public DriverTimer {
public:
    [[nodiscard]] int Interval() const override { return interval_; }
    void SetInterval(int milliseconds) override { interval_ = milliseconds; }
    [[nodiscard]] bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

    // Fires as the real timer would after Interval: only while enabled with an interval above 0.
    // Returns whether it fired.
    bool Fire() {
        if (!enabled_ || interval_ <= 0 || !OnTimer) return false;
        const auto handler = OnTimer;
        handler();
        return true;
    }

private:
    int interval_ = 1000;
    bool enabled_ = true;
};
