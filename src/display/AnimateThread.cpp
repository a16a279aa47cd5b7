#include "AnimateThread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

TAnimateThread::TAnimateThread(TCustomZelvoscreen& control) : control_(control) {
    thread_ = std::thread([this, priority = control.ThreadPriority()] {
        ApplyPriority(priority);
        Execute();
        try {
            control_.host_.RunOnMainThread([this] { control_.ThreadEnded(this); });
        } catch (...) {
            // An OnComplete handler that fails does not keep the thread alive.
        }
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
    struct Mark {
        bool& flag;
        ~Mark() { flag = false; }
    } mark{control_.inThreadStep_};
    control_.SetProgress(control_.NextStep());
}

// Linux threads take a nice value of their own. Lowering the priority always works; raising
// it needs privileges and otherwise stays at the normal level.
void TAnimateThread::ApplyPriority(TThreadPriority priority) {
    static constexpr int kNice[] = {19, 10, 5, 0, -5, -10, -15};
    const int nice = kNice[priority <= tpTimeCritical ? priority : tpNormal];
    if (nice != 0) setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), nice);
}
