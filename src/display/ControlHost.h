#pragma once
// The window-system services the display control needs, behind one small interface, so that
// stepping, composition and painting run the same with a real window (QtControlHost) and
// without a screen (HeadlessHost).
//
// All members are called on the main thread, except RunOnMainThread (from the animation
// thread) and TickCount / SleepFor (from either).
#include "Bitmap.h"
#include "Rect.h"

#include <cstdint>
#include <functional>
#include <optional>

class TCustomZelvoscreen;

class ControlHost {
public:
    virtual ~ControlHost() = default;

    // The control announces itself at creation and leaves at destruction; a host serves one
    // control.
    virtual void AttachControl(TCustomZelvoscreen* control) = 0;
    virtual void DetachControl(TCustomZelvoscreen* control) = 0;

    // Size of the parent's client area, in pixels (what an alClient control fills).
    [[nodiscard]] virtual int ParentClientWidth() const = 0;
    [[nodiscard]] virtual int ParentClientHeight() const = 0;

    // The control moved or changed size (parent coordinates); a host with a window of its
    // own for the control follows it.
    virtual void ControlBoundsChanged(const TRect& bounds) { (void)bounds; }

    // Marks `rect` (parent coordinates) of the parent's surface for repainting, without
    // erasing it first.
    virtual void InvalidateRect(const TRect& rect) = 0;
    // Repaints the invalid area now; the control's PaintMessage runs before this returns.
    virtual void UpdateNow() = 0;
    // While a paint is being handled: the part of the parent's surface (parent coordinates)
    // that it repaints. Everything outside keeps what earlier paints drew there, so the control
    // need only bring its back buffer up to date inside it.
    [[nodiscard]] virtual TRect PaintArea() const = 0;
    // Draws the part `area` (back buffer coordinates) of the control's client-sized back buffer
    // onto the parent's surface, the back buffer's top-left corner at `origin` (parent
    // coordinates); the rest of the back buffer is as last drawn. Pixels equal to `transparent`
    // are left out. Called by the control's Paint, only while a paint is being handled.
    virtual void DrawToSurface(const Bitmap& backBuffer, TPoint origin, std::optional<Color24> transparent,
                               const TRect& area) = 0;
    // Handles the pending window messages once, without waiting for more.
    virtual void ProcessMessagesOnce() = 0;

    [[nodiscard]] virtual bool IsMainThread() const = 0;
    // From another thread: runs `call` on the main thread and waits for it; whatever `call`
    // throws is rethrown on the calling thread.
    virtual void RunOnMainThread(std::function<void()> call) = 0;
    // Main thread: serves the calls of RunOnMainThread until `done()` holds.
    virtual void ServeMainThreadCallsUntil(const std::function<bool()>& done) = 0;

    // Milliseconds since an arbitrary start; wraps around like any 32-bit tick count.
    [[nodiscard]] virtual std::uint32_t TickCount() = 0;
    virtual void SleepFor(std::uint32_t milliseconds) = 0;
};
