// Running a transition: start, frame loop (animation thread or message-pumping loop), end,
// stop and manual driving.
#include "Zelvoscreen.h"

#include "AnimateThread.h"

#include <algorithm>

int TCustomZelvoscreen::NextStep() const {
    const int p = Progress();
    if (!Reverse()) return p + step_;
    return p < step_ ? 0 : p - step_;
}

bool TCustomZelvoscreen::AtEnd() const {
    return Reverse() ? Progress() == 0 : Progress() == 100;
}

void TCustomZelvoscreen::Execute() {
    if (busy_ || !picture_.HasGraphic()) return;
    JoinFinishedThreads();
    busy_ = true;
    try {
        PrepareTransition();
        if (!Manual()) Animate();
    } catch (...) {
        newImage_.reset();
        oldImage_.reset();
        busy_ = false;
        throw;
    }
}

void TCustomZelvoscreen::SetProgress(int value) {
    if (value > 100) value = 100;
    if (value < 0) value = 0;
    if (!busy_ || value == Progress()) return;
    if (value < Progress() && !painting_) InvalidatePictureArea(screen_.Bounds());
    progress_.store(static_cast<std::uint8_t>(value), std::memory_order_relaxed);
    ComposeFrame();
    if (OnProgress && !destroying_) OnProgress(*this);
}

void TCustomZelvoscreen::SetManual(bool value) {
    if (value == Manual()) return;
    manual_.store(value, std::memory_order_relaxed);
    if (!busy_) {
        progress_.store(Reverse() ? 100 : 0, std::memory_order_relaxed);
    } else if (!value) {
        Animate();
    }
}

void TCustomZelvoscreen::Animate() {
    if (threaded_) {
        // A thread whose transition ended may still be returning from its last call; it is
        // kept until then.
        if (thread_) endedThreads_.push_back(std::move(thread_));
        thread_ = std::make_unique<TAnimateThread>(*this);
        return;
    }
    RunMessageLoopFrames();
}

void TCustomZelvoscreen::RunMessageLoopFrames() {
    bool finished = false;
    do {
        const std::uint32_t t0 = host_.TickCount();
        SetProgress(NextStep());
        finished = AtEnd();
        if (!finished) {
            // Spins on the message queue without sleeping, so that the owner's handlers (a key
            // that stops the show) run between frames.
            while (host_.TickCount() - t0 <= Delay() && busy_ && !Manual() && !StoppingFlag())
                host_.ProcessMessagesOnce();
        }
    } while (!finished && busy_ && !Manual() && !StoppingFlag());
    // A handler of the last frame may have stopped the transition already.
    if (finished && busy_) TransitionComplete();
}

void TCustomZelvoscreen::ThreadEnded(TAnimateThread* ended) {
    // A thread replaced by a newer one (Manual switched off again before its end was served)
    // no longer speaks for the transition.
    if (ended == thread_.get()) TransitionComplete();
}

void TCustomZelvoscreen::TransitionComplete() {
    if (thread_) endedThreads_.push_back(std::move(thread_));
    if (!StoppingFlag() && Manual()) return;
    busy_ = false;
    newImage_.reset();
    oldImage_.reset();
    if (OnComplete && !destroying_ && !StoppingFlag()) OnComplete(*this);
}

void TCustomZelvoscreen::Stop() {
    if (!busy_ || StoppingFlag()) return;
    stopping_.store(true, std::memory_order_relaxed);
    struct Reset {
        std::atomic<bool>& flag;
        ~Reset() { flag.store(false, std::memory_order_relaxed); }
    } reset{stopping_};
    if (thread_ && inThreadStep_) {
        // Called from a handler of the thread's own step (OnProgress, a frame event): the
        // thread waits for this very call, so it cannot be waited for. It is told to end and
        // leaves as soon as this step returns; its own end then finds itself replaced.
        thread_->Terminate();
        endedThreads_.push_back(std::move(thread_));
        TransitionComplete();
    } else if (thread_) {
        TAnimateThread* running = thread_.get();
        running->Terminate();
        // TransitionComplete runs on this thread during the wait, as the animation thread's
        // last main-thread call.
        host_.ServeMainThreadCallsUntil([running] { return running->Finished(); });
        JoinFinishedThreads();
    } else {
        TransitionComplete();
    }
}

void TCustomZelvoscreen::JoinFinishedThreads() {
    std::erase_if(endedThreads_, [](const std::unique_ptr<TAnimateThread>& t) { return t->Finished(); });
}

void TCustomZelvoscreen::Clear() {
    if (busy_ || screen_.IsEmpty()) return;
    screen_ = Bitmap();
    Invalidate();
}
