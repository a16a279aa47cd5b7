/*
 * Paces the frames on its own thread while every step of the frame runs on the main thread. The
 * thread is started in the constructor and joined in the destructor. The completion call and
 * finished_ are the thread's last acts.
 */
#include "AnimateThread.h"

#include "ThreadPriority.h"

TAnimateThread::TAnimateThread(TCustomZelvoscreen& control) : control_(control) {
    // The priority is read here, on the creating thread, and captured by value.
    thread_ = std::thread([this, priority = control.ThreadPriority()] {
        ApplyThreadPriority(priority);
        Execute();
        try {
            // A throw from the completion call is swallowed, so finished_ is still set.
            control_.host_.RunOnMainThread([this] { control_.ThreadEnded(this); });
        } catch (...) {
            // An OnComplete handler that fails does not keep the thread alive.
        }
        // Release pairs with the acquire in Finished, so a caller that sees true also sees the
        // completion call's effects.
        finished_.store(true, std::memory_order_release);
    });
}

TAnimateThread::~TAnimateThread() { WaitFor(); }

void TAnimateThread::WaitFor() {
    if (thread_.joinable()) thread_.join();
}

void TAnimateThread::Execute() {
    TCustomZelvoscreen& c = control_;
    while (!Terminated() && !c.Manual() && !c.StoppingFlag()) {
        try {
            const std::uint32_t t0 = c.host_.TickCount();
            c.host_.RunOnMainThread([this] { SyncStep(); });
            // Unsigned subtraction survives a tick wrap: t0 0xFFFFFFF0 and a later tick of 0x10
            // give 32.
            const std::uint32_t elapsed = c.host_.TickCount() - t0;
            if (c.AtEnd()) {
                Terminate();
            } else if (elapsed < c.Delay()) {
                c.host_.SleepFor(c.Delay() - elapsed);
            }
        } catch (...) {
            // A frame that failed is dropped; Progress already moved, so the loop still ends.
        }
    }
}

void TAnimateThread::SyncStep() {
    control_.inThreadStep_ = true;
    // The destructor clears inThreadStep_ even when NextStep or SetProgress throws.
    struct Mark {
        bool& flag;
        ~Mark() { flag = false; }
    } mark{control_.inThreadStep_};
    control_.SetProgress(control_.NextStep());
}
