/*
 * Repeats the show window's frame on every further monitor. CreateMonitorCovers lists the monitors
 * primary first and makes one topmost cover for each rectangle MonitorCoverRects returns. Each
 * cover polls CoverSourceForm every 25 ms through Timer1 and repaints only when the source's frame
 * generation has moved. paintEvent wraps the source bitmap's pixels in a QImage and scales them
 * into the cover, or paints black when there is no source, no frame or an empty frame.
 */
#include "MultiScreenForm.h"

#include "Bitmap.h"
#include "ShowGeometry.h"
#include "WindowTopmost.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

// Null until the show window registers itself; until then covers skip their timer checks and paint
// black.
CoverSource* CoverSourceForm = nullptr;
std::vector<TMultiScreenForm*> MonitorCovers;

namespace {

constexpr int kCoverInterval = 25;  // ms

[[nodiscard]] std::vector<TRect> MonitorRects() {
    std::vector<TRect> rects;
    QList<QScreen*> screens = QGuiApplication::screens();
    // The primary monitor first, the others in the framework's order.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        // Removing before prepending keeps the primary from appearing twice: screens B, A, C with
        // A primary become A, B, C.
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (const QScreen* screen : screens) {
        const QRect g = screen->geometry();
        rects.push_back({g.x(), g.y(), g.x() + g.width(), g.y() + g.height()});
    }
    return rects;
}

}  // namespace

std::vector<TRect> ShowMonitorRects() { return MonitorRects(); }

TMultiScreenForm::TMultiScreenForm() : QWidget(nullptr, Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    Timer1.SetInterval(kCoverInterval);
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer1.SetEnabled(true);
}

void TMultiScreenForm::Timer1Timer() {
    if (CoverSourceForm == nullptr) return;
    const std::uint64_t generation = CoverSourceForm->CoverFrameGeneration();
    // The first tick always repaints, even at generation 0, because shownAny_ starts false; after
    // that a tick repaints only when the generation changed, so an idle show triggers no repaints.
    if (shownAny_ && generation == shownGeneration_) return;
    shownGeneration_ = generation;
    shownAny_ = true;
    repaint();
}

void TMultiScreenForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Bitmap* frame = CoverSourceForm ? CoverSourceForm->CoverFrame() : nullptr;
    if (frame == nullptr || frame->IsEmpty()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // The QImage borrows the bitmap's rows with its own row stride and three bytes per pixel, so
    // the frame must stay alive until drawImage returns. Drawing into rect() scales the frame to
    // the cover, so the aspect follows the monitor.
    const QImage wrapped(frame->Data(), frame->Width(), frame->Height(), static_cast<qsizetype>(frame->RowBytes()),
                         QImage::Format_BGR888);
    painter.drawImage(rect(), wrapped);
    ++copiedFrames_;
}

void CreateMonitorCovers() {
    const std::vector<TRect> monitors = MonitorRects();
    // Calling again while covers exist adds none, so covers are never doubled; FreeMonitorCovers
    // must run before a fresh set can be made.
    if (monitors.empty() || !MonitorCovers.empty()) return;
    for (const TRect& r : MonitorCoverRects(monitors)) {
        auto* cover = new TMultiScreenForm();
        // Placed before it is shown: without a window manager a window keeps the geometry it
        // was mapped with.
        cover->setGeometry(r.Left, r.Top, RectWidth(r), RectHeight(r));
        cover->show();
        SetTopmost(*cover, true);
        MonitorCovers.push_back(cover);
    }
}

void FreeMonitorCovers() {
    for (TMultiScreenForm* cover : MonitorCovers) delete cover;
    MonitorCovers.clear();
}
