#include "QtControlHost.h"

#include "Zelvoscreen.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>

#include <chrono>
#include <thread>

QtControlHost::QtControlHost(QWidget* parent) : QWidget(parent) {
    // The control paints every pixel of its area; nothing behind it is drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    clock_.start();
    queue_.SetWakeup([this] { QMetaObject::invokeMethod(this, [this] { queue_.ServePending(); }, Qt::QueuedConnection); });
    if (parent) parent->installEventFilter(this);
    show();
}

QtControlHost::~QtControlHost() {
    if (parentWidget()) parentWidget()->removeEventFilter(this);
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

void QtControlHost::DrawToSurface(const Bitmap& backBuffer, TPoint origin, std::optional<Color24> transparent) {
    if (!painter_ || backBuffer.IsEmpty()) return;
    const QPoint at = QPoint(origin.X, origin.Y) - pos();
    const QImage wrapped(backBuffer.Data(), backBuffer.Width(), backBuffer.Height(),
                         static_cast<qsizetype>(backBuffer.RowBytes()), QImage::Format_BGR888);
    if (!transparent) {
        painter_->drawImage(at, wrapped);
        return;
    }
    QImage masked = wrapped.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(transparent->Red, transparent->Green, transparent->Blue);
    for (int y = 0; y < masked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((row[x] | 0xff000000u) == key) row[x] = 0;
    }
    painter_->drawImage(at, masked);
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
