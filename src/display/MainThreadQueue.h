#pragma once
// Calls handed from a worker thread to the main thread. The worker posts a call and waits
// until the main thread has run it; the main thread runs the queued calls from its event loop
// (ServePending) and while it waits for a worker to end (ServeUntil), so a worker that waits
// for the main thread never deadlocks against a main thread that waits for the worker.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>

class MainThreadQueue {
public:
    // Called (on the posting thread) after every post, so that an event loop can be woken to
    // run ServePending. Set before any worker exists.
    void SetWakeup(std::function<void()> wakeup) { wakeup_ = std::move(wakeup); }

    // Worker side: queues `call`, waits until the main thread has run it, and rethrows on the
    // worker whatever the call threw.
    void RunAndWait(std::function<void()> call);

    // Main side: runs every call queued so far, in the order posted. Returns how many ran.
    int ServePending();
    // Main side: waits up to `timeoutMs` for a call to arrive, then serves what is queued.
    int ServeWithin(int timeoutMs);
    // Main side: serves calls until `done()` holds. `done` is polled after every call served
    // and at least every millisecond, so it may watch state that no one signals here.
    void ServeUntil(const std::function<bool()>& done);

    // Wakes a main thread blocked in ServeWithin or ServeUntil.
    void Notify();

private:
    struct Pending {
        std::function<void()> call;
        std::exception_ptr failure;
        bool done = false;
    };

    std::mutex mutex_;
    std::condition_variable arrived_;   // a call was queued (or Notify)
    std::condition_variable finished_;  // a call was run
    std::deque<Pending*> queue_;
    std::function<void()> wakeup_;
};
