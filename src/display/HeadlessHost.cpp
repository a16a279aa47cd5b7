/*
 * Implements the screenless host. Invalidations pile up in InvalidArea and in the Invalidations
 * log, and UpdateNow turns the pending area into one paint call on the attached control, which
 * then draws its back buffer through DrawToSurface. ProcessMessagesOnce is one turn of the loop:
 * queued main-thread calls, then OnPump, then a paint, then a fake-clock step. RunUntil repeats
 * that turn and waits up to a millisecond for posted calls between turns. Time is counted from
 * construction on the steady clock, or taken from the atomic fake counter once UseFakeClock has
 * run.
 */
#include "HeadlessHost.h"

#include "BitmapCopy.h"
#include "Zelvoscreen.h"

#include <algorithm>

HeadlessHost::HeadlessHost(int parentWidth, int parentHeight, Color24 surfaceFill)
    : Surface(parentWidth, parentHeight, surfaceFill),
      mainThread_(std::this_thread::get_id()),
      start_(std::chrono::steady_clock::now()) {}

void HeadlessHost::DetachControl(TCustomZelvoscreen* control) {
    if (control_ == control) control_ = nullptr;
}

void HeadlessHost::InvalidateRect(const TRect& rect) {
    Invalidations.push_back(rect);
    // Only the part inside the surface adds to InvalidArea, while the raw rect is still logged, so
    // a rect off the surface is recorded but leaves the area unchanged.
    InvalidArea = BoundingUnion(InvalidArea, IntersectRects(rect, Surface.Bounds()));
}

void HeadlessHost::UpdateNow() {
    if (IsRectEmpty(InvalidArea)) return;
    const TRect area = InvalidArea;
    // The area is cleared before the paint, so invalidations made during the paint are kept for
    // the next UpdateNow.
    InvalidArea = kEmptyRect;
    // A control whose bounds miss the surface gets no paint, and the pending area is still
    // dropped.
    if (control_ && !IsRectEmpty(IntersectRects(control_->BoundsRect(), Surface.Bounds()))) {
        ++PaintCount;
        paintArea_ = area;
        control_->PaintMessage();
    }
}

void HeadlessHost::DrawToSurface(const Bitmap& backBuffer, TPoint origin, std::optional<Color24> transparent,
                                 const TRect& area) {
    // area is in back-buffer coordinates and origin shifts it onto the surface: area 0,0,10,10 at
    // origin 5,5 becomes 5,5,15,15 before clipping to the surface.
    const TRect drawn = OffsetRect(IntersectRects(area, backBuffer.Bounds()), origin.X, origin.Y);
    const TRect target = IntersectRects(drawn, Surface.Bounds());
    if (IsRectEmpty(target)) return;
    if (!transparent) {
        CopyRect(Surface, target, backBuffer, OffsetRect(target, -origin.X, -origin.Y));
        return;
    }
    for (int y = target.Top; y < target.Bottom; ++y)
        for (int x = target.Left; x < target.Right; ++x) {
            const Color24 c = backBuffer.Pixel(x - origin.X, y - origin.Y);
            // Pixels equal to the transparent colour leave the surface pixel unchanged.
            if (c != *transparent) Surface.SetPixel(x, y, c);
        }
}

void HeadlessHost::ProcessMessagesOnce() {
    ++PumpCount;
    queue_.ServePending();
    if (OnPump) OnPump();
    UpdateNow();
    if (fakeClock_) AdvanceClock(msPerPump_);
}

std::uint32_t HeadlessHost::TickCount() {
    if (fakeClock_) return fakeNow_.load(std::memory_order_relaxed);
    // Milliseconds since construction, truncated to 32 bits, so the count wraps after about 49.7
    // days.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count());
}

void HeadlessHost::SleepFor(std::uint32_t milliseconds) {
    if (fakeClock_) {
        AdvanceClock(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void HeadlessHost::UseFakeClock(std::uint32_t start, std::uint32_t msPerPump) {
    fakeClock_ = true;
    msPerPump_ = msPerPump;
    fakeNow_.store(start, std::memory_order_relaxed);
}

bool HeadlessHost::RunUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Waiting at most 1 ms for a posted call keeps the loop from spinning while done() stays
        // false.
        queue_.ServeWithin(1);
        ProcessMessagesOnce();
    }
    return true;
}

void HeadlessHost::ResizeParent(int width, int height) {
    Surface.Resize(width, height, {});
    if (control_) control_->ParentResized();
}
