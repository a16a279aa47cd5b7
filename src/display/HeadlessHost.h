#pragma once
// A ControlHost without a screen, for tests and tools: the parent's surface is a bitmap, an
// invalidation is recorded, and painting draws the control's back buffer into the surface.
// The thread that creates the host is its main thread; ProcessMessagesOnce is its event loop
// (main-thread calls first, then one paint of the invalid area).
//
// The clock is the steady clock unless a fake clock is chosen; the fake one moves only by
// AdvanceClock and by `fakeMsPerPump` at every ProcessMessagesOnce, so a message-loop
// transition runs the same on every machine.
#include "ControlHost.h"
#include "MainThreadQueue.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

class HeadlessHost : public ControlHost {
public:
    HeadlessHost(int parentWidth, int parentHeight, Color24 surfaceFill = {});

    // --- ControlHost ---
    void AttachControl(TCustomZelvoscreen* control) override { control_ = control; }
    void DetachControl(TCustomZelvoscreen* control) override;
    [[nodiscard]] int ParentClientWidth() const override { return Surface.Width(); }
    [[nodiscard]] int ParentClientHeight() const override { return Surface.Height(); }
    void InvalidateRect(const TRect& rect) override;
    void UpdateNow() override;
    [[nodiscard]] TRect PaintArea() const override { return paintArea_; }
    void DrawToSurface(const Bitmap& backBuffer, TPoint origin, std::optional<Color24> transparent,
                       const TRect& area) override;
    void ProcessMessagesOnce() override;
    [[nodiscard]] bool IsMainThread() const override { return std::this_thread::get_id() == mainThread_; }
    void RunOnMainThread(std::function<void()> call) override { queue_.RunAndWait(std::move(call)); }
    void ServeMainThreadCallsUntil(const std::function<bool()>& done) override { queue_.ServeUntil(done); }
    [[nodiscard]] std::uint32_t TickCount() override;
    void SleepFor(std::uint32_t milliseconds) override;

    // --- Test and tool controls (main thread) ---
    // Switches to the fake clock, starting at `start`.
    void UseFakeClock(std::uint32_t start = 0, std::uint32_t msPerPump = 1);
    void AdvanceClock(std::uint32_t milliseconds) { fakeNow_.fetch_add(milliseconds, std::memory_order_relaxed); }
    // Pumps messages until `done()` holds or `timeoutMs` of real time passed; blocks briefly
    // for main-thread calls instead of spinning. Returns done().
    bool RunUntil(const std::function<bool()>& done, int timeoutMs = 10000);
    // Resizes the parent's surface and tells the control.
    void ResizeParent(int width, int height);
    // Runs during every ProcessMessagesOnce, after the queued calls: the owner's handlers.
    std::function<void()> OnPump;

    Bitmap Surface;                       // the parent's surface as last painted
    std::vector<TRect> Invalidations;     // every InvalidateRect, in order
    TRect InvalidArea = kEmptyRect;       // union of what is invalid and not yet painted
    int PaintCount = 0;                   // paint messages delivered to the control
    int PumpCount = 0;                    // ProcessMessagesOnce calls

private:
    TCustomZelvoscreen* control_ = nullptr;
    TRect paintArea_ = kEmptyRect;  // of the paint being handled, or of the last one
    std::thread::id mainThread_;
    MainThreadQueue queue_;
    std::atomic<bool> fakeClock_{false};
    std::uint32_t msPerPump_ = 1;
    std::atomic<std::uint32_t> fakeNow_{0};
    std::chrono::steady_clock::time_point start_;
};
