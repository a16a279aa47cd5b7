#include "QtControlHost.h"

#include "PixelFormat.h"
#include "Zelvoscreen.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QSocketNotifier>
#include <QThread>

#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <thread>

QtControlHost::QtControlHost(QWidget* parent) : QWidget(parent) {
    // The control paints every pixel of its area; nothing behind it is drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    clock_.start();
    // The animation thread wakes the event loop through an eventfd rather than a posted Qt
    // event: nothing the worker allocates passes through Qt's queue, and the descriptor gives
    // the thread sanitizer the ordering it can see.
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    wakeNotifier_ = new QSocketNotifier(qintptr(wakeFd_), QSocketNotifier::Read, this);
    connect(wakeNotifier_, &QSocketNotifier::activated, this, [this] {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t got = ::read(wakeFd_, &count, sizeof count);
        queue_.ServePending();
    });
    queue_.SetWakeup([fd = wakeFd_] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t put = ::write(fd, &one, sizeof one);
    });
    if (parent) parent->installEventFilter(this);
    show();
}

QtControlHost::~QtControlHost() {
    if (parentWidget()) parentWidget()->removeEventFilter(this);
    delete wakeNotifier_;
    ::close(wakeFd_);
}

void QtControlHost::DetachControl(TCustomZelvoscreen* control) {
    if (control_ == control) control_ = nullptr;
}

int QtControlHost::ParentClientWidth() const { return parentWidget() ? parentWidget()->width() : width(); }
int QtControlHost::ParentClientHeight() const { return parentWidget() ? parentWidget()->height() : height(); }

void QtControlHost::ControlBoundsChanged(const TRect& bounds) {
    setGeometry(bounds.Left, bounds.Top, RectWidth(bounds), RectHeight(bounds));
}

void QtControlHost::InvalidateRect(const TRect& rect) {
    const QRect r = QRect(rect.Left, rect.Top, RectWidth(rect), RectHeight(rect)).translated(-pos());
    if (r.isEmpty()) return;
    pending_ += r;
    update(r);
}

void QtControlHost::UpdateNow() {
    if (pending_.isEmpty()) return;
    const QRegion region = pending_;
    pending_ = QRegion();
    repaint(region);
}

void QtControlHost::DrawToSurface(const Bitmap& backBuffer, TPoint origin, std::optional<Color24> transparent,
                                  const TRect& area) {
    if (!painter_ || backBuffer.IsEmpty()) return;
    const QPoint at = QPoint(origin.X, origin.Y) - pos();
    if (!transparent && DrawIntoWindowImage(backBuffer, at, area)) return;
    // Converted here into the window's own pixel format, so that Qt draws without converting
    // (its conversion of large images runs on a thread pool of its own).
    const QImage::Format format = transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    TRect changed = IntersectRects(area, backBuffer.Bounds());
    if (surfaceImage_.size() != QSize(backBuffer.Width(), backBuffer.Height()) || surfaceImage_.format() != format ||
        transparent != surfaceKey_) {
        surfaceImage_ = QImage(backBuffer.Width(), backBuffer.Height(), format);
        surfaceKey_ = transparent;
        changed = backBuffer.Bounds();
    }
    if (IsRectEmpty(changed)) return;
    ConvertToXrgb32(backBuffer, changed, surfaceImage_.bits(), static_cast<std::size_t>(surfaceImage_.bytesPerLine()),
                    transparent);
    const QRect source(changed.Left, changed.Top, RectWidth(changed), RectHeight(changed));
    painter_->drawImage(source.topLeft() + at, surfaceImage_, source);
}

bool QtControlHost::DrawIntoWindowImage(const Bitmap& backBuffer, QPoint at, const TRect& area) {
    // Only where the painter draws into an image of the window's 32-bit format at a whole-pixel
    // offset, without scaling: anything else goes through Qt's drawing.
    QPaintEngine* engine = painter_->paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return false;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (!image->isDetached()) return false;  // writing would make a copy nobody shows
    const QTransform t = painter_->deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return false;
    const QPoint offset = QPoint(int(t.dx()), int(t.dy())) + at;  // back buffer to image
    if (offset.x() < 0 || offset.y() < 0) return false;
    uchar* bits = image->bits() + std::ptrdiff_t(offset.y()) * image->bytesPerLine() + std::ptrdiff_t(offset.x()) * 4;
    const TRect imageArea{-offset.x(), -offset.y(), image->width() - offset.x(), image->height() - offset.y()};
    // Inside the region being painted only: Qt leaves out of it what lies over this widget.
    for (const QRect& r : paintRegion_) {
        const QRect part = r.translated(-at);
        const TRect rect{part.left(), part.top(), part.left() + part.width(), part.top() + part.height()};
        ConvertToXrgb32(backBuffer, IntersectRects(IntersectRects(rect, area), imageArea), bits,
                        static_cast<std::size_t>(image->bytesPerLine()));
    }
    return true;
}

void QtControlHost::ProcessMessagesOnce() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool QtControlHost::IsMainThread() const { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

std::uint32_t QtControlHost::TickCount() { return static_cast<std::uint32_t>(clock_.elapsed()); }

void QtControlHost::SleepFor(std::uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void QtControlHost::paintEvent(QPaintEvent* event) {
    pending_ -= event->region();
    if (!control_) return;
    const QRect r = event->rect().translated(pos());
    paintArea_ = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    paintRegion_ = event->region();
    QPainter painter(this);
    painter_ = &painter;
    struct Reset {
        QPainter*& p;
        ~Reset() { p = nullptr; }
    } reset{painter_};
    control_->PaintMessage();
}

void QtControlHost::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (control_) control_->MouseEnterMessage();
}

void QtControlHost::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (control_) control_->MouseLeaveMessage();
}

bool QtControlHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && control_) control_->ParentResized();
    return QWidget::eventFilter(watched, event);
}
