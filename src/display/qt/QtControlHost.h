#pragma once
// The display control's host in a Qt window: a child widget of the show's window that covers
// the control's bounds, paints the control's back buffer, follows the parent's size for an
// alClient control, reports mouse enter and leave, and runs the animation thread's calls from
// the Qt event loop.
#include "ControlHost.h"
#include "MainThreadQueue.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

class QPainter;
class QSocketNotifier;

class QtControlHost : public QWidget, public ControlHost {
public:
    // Create on the GUI thread, before the control; destroy after the control.
    explicit QtControlHost(QWidget* parent);
    ~QtControlHost() override;

    void AttachControl(TCustomZelvoscreen* control) override { control_ = control; }
    void DetachControl(TCustomZelvoscreen* control) override;
    [[nodiscard]] int ParentClientWidth() const override;
    [[nodiscard]] int ParentClientHeight() const override;
    void ControlBoundsChanged(const TRect& bounds) override;
    void InvalidateRect(const TRect& rect) override;
    void UpdateNow() override;
    [[nodiscard]] TRect PaintArea() const override { return paintArea_; }
    void DrawToSurface(const Bitmap& backBuffer, TPoint origin, std::optional<Color24> transparent,
                       const TRect& area) override;
    void ProcessMessagesOnce() override;
    [[nodiscard]] bool IsMainThread() const override;
    void RunOnMainThread(std::function<void()> call) override { queue_.RunAndWait(std::move(call)); }
    void ServeMainThreadCallsUntil(const std::function<bool()>& done) override { queue_.ServeUntil(done); }
    [[nodiscard]] std::uint32_t TickCount() override;
    void SleepFor(std::uint32_t milliseconds) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Converts the back buffer's `area` straight into the image the window is painted in, when
    // the painter draws into one in a 32-bit format at a plain offset; false otherwise.
    bool DrawIntoWindowImage(const Bitmap& backBuffer, QPoint at, const TRect& area);

    TCustomZelvoscreen* control_ = nullptr;
    MainThreadQueue queue_;
    QPainter* painter_ = nullptr;  // set only while a paint event is handled
    TRect paintArea_ = kEmptyRect;  // of the paint event being handled, in the parent's coordinates
    QRegion paintRegion_;           // of the paint event being handled, in this widget's coordinates
    QRegion pending_;              // invalid, in this widget's coordinates
    QElapsedTimer clock_;
    // Where the window's image cannot be written directly: the back buffer in the window's
    // pixel format, kept up to date over each drawn area, so a frame is converted only where
    // it changed.
    QImage surfaceImage_;
    std::optional<Color24> surfaceKey_;  // the transparent colour surfaceImage_ was made with
    int wakeFd_ = -1;                        // eventfd written by RunOnMainThread's poster
    QSocketNotifier* wakeNotifier_ = nullptr;
};
