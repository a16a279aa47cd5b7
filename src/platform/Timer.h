#pragma once
// A timer of the component framework: calls OnTimer every Interval milliseconds while
// Enabled, on the thread that created it (the main thread, from its event loop). An interval
// of 0 never fires. Changing Interval or Enabled restarts the count.
#include <functional>
#include <memory>

class TTimer {
public:
    TTimer();
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    [[nodiscard]] int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // May change the timer, or destroy its owner together with the timer.
    std::function<void()> OnTimer;

private:
    struct Impl;
    void Update();

    int interval_ = 1000;  // ms; the framework's default
    bool enabled_ = true;
    std::unique_ptr<Impl> impl_;
};
