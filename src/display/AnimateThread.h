#pragma once
// The animation thread of a busy display control. It only paces the frames: each pass asks
// the main thread to advance Progress (which composes the frame), waits for it, and sleeps out
// the rest of Delay. It never touches the control otherwise; it reads only the flags the
// control marks as read by the animation thread. When its loop ends it has the control's
// TransitionComplete run on the main thread, then ends.
#include "Zelvoscreen.h"

#include <atomic>
#include <thread>

class TAnimateThread {
public:
    // Starts at once, at the control's ThreadPriority.
    explicit TAnimateThread(TCustomZelvoscreen& control);
    // Joins; the body must have been asked to end and its last main-thread call served.
    ~TAnimateThread();
    TAnimateThread(const TAnimateThread&) = delete;
    TAnimateThread& operator=(const TAnimateThread&) = delete;

    void Terminate() { terminated_.store(true, std::memory_order_relaxed); }
    [[nodiscard]] bool Terminated() const { return terminated_.load(std::memory_order_relaxed); }
    // True once the body and the completion call have returned; the thread then only exits.
    [[nodiscard]] bool Finished() const { return finished_.load(std::memory_order_acquire); }
    void WaitFor();

private:
    void Execute();
    void SyncStep();

    TCustomZelvoscreen& control_;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> finished_{false};
    std::thread thread_;
};
