/*
 * Worker threads post a pointer to a Pending that lives on their own stack, then block on
 * finished_ until the main thread marks it done. The main thread pops entries one at a time under
 * the mutex, runs each call without the lock, and records its result back under the lock.
 */
#include "MainThreadQueue.h"

#include <chrono>

void MainThreadQueue::RunAndWait(std::function<void()> call) {
    Pending pending;
    pending.call = std::move(call);
    {
        std::lock_guard lock(mutex_);
        // The stack address stays valid because this function returns only after done is set.
        queue_.push_back(&pending);
    }
    arrived_.notify_all();
    if (wakeup_) wakeup_();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return pending.done; });
    if (pending.failure) std::rethrow_exception(pending.failure);
}

int MainThreadQueue::ServePending() {
    int served = 0;
    for (;;) {
        Pending* next = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) return served;
            next = queue_.front();
            queue_.pop_front();
        }
        std::exception_ptr failure;
        try {
            // The call runs without the lock held, so workers can keep posting while it runs.
            next->call();
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard lock(mutex_);
            // failure and done are written under the same lock that the waiting worker's predicate
            // reads them under.
            next->failure = failure;
            next->done = true;
        }
        finished_.notify_all();
        ++served;
    }
}

int MainThreadQueue::ServeWithin(int timeoutMs) {
    {
        std::unique_lock lock(mutex_);
        // The predicate ends the wait as soon as a call is queued; otherwise the wait lasts
        // timeoutMs.
        arrived_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return !queue_.empty(); });
    }
    return ServePending();
}

void MainThreadQueue::ServeUntil(const std::function<bool()>& done) {
    while (!done()) {
        ServePending();
        if (done()) return;
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, std::chrono::milliseconds(1), [&] { return !queue_.empty(); });
    }
}

void MainThreadQueue::Notify() { arrived_.notify_all(); }
