// The control in a real (offscreen) Qt window: the animation thread's calls run from the Qt
// event loop, frames reach the window, the control follows its parent's size, and the mouse
// notifications arrive.
#include "DisplayFixtures.h"

#include "QtControlHost.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void App() { EnsureGuiApplication(); }

bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

TEST(QtHost, ThreadedTransitionReachesTheWindow) {
    App();
    QWidget window;
    window.resize(120, 80);
    window.show();
    auto* host = new QtControlHost(&window);
    {
        TZelvoscreen c(*host);
        c.SetAlign(alClient);
        EXPECT_EQ(c.BoundsRect(), (TRect{0, 0, 120, 80}));
        EXPECT_EQ(host->geometry(), QRect(0, 0, 120, 80));
        c.SetColor(RgbColor(0, 0, 0));
        c.SetBgMode(bmNone);
        c.SetStyle(5);
        c.SetDelay(1);
        int completions = 0;
        int frames = 0;
        c.OnComplete = [&](TCustomZelvoscreen&) { ++completions; };
        c.OnProgress = [&](TCustomZelvoscreen&) { ++frames; };
        const TPicture p = PictureOf(Bitmap(120, 80, RgbColor(10, 200, 30)));
        c.SetPicture(&p);
        c.Execute();
        ASSERT_TRUE(RunEventsUntil([&] { return !c.Busy(); }));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(frames, 25);
        const QImage shown = host->grab().toImage();
        EXPECT_EQ(shown.pixelColor(60, 40), QColor(10, 200, 30));
        // What the window itself holds: the frames went straight into its image.
        QPaintDevice* windowDevice = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
        if (windowDevice && windowDevice->devType() == QInternal::Image) {
            const QImage& windowImage = *static_cast<QImage*>(windowDevice);
            EXPECT_EQ(windowImage.pixelColor(60, 40), QColor(10, 200, 30));
            EXPECT_EQ(windowImage.pixelColor(119, 79), QColor(10, 200, 30));
        }

        window.resize(200, 100);
        QCoreApplication::processEvents();
        EXPECT_EQ(c.BoundsRect(), (TRect{0, 0, 200, 100}));

        int entered = 0, left = 0;
        c.OnMouseEnter = [&](TCustomZelvoscreen&) { ++entered; };
        c.OnMouseLeave = [&](TCustomZelvoscreen&) { ++left; };
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(host, &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(host, &leave);
        EXPECT_EQ(entered, 1);
        EXPECT_EQ(left, 1);

        // Stop in the middle of a second transition, serving the thread while waiting.
        const TPicture q = PictureOf(Bitmap(200, 100, RgbColor(200, 0, 0)));
        c.SetPicture(&q);
        c.SetDelay(30);  // 25 frames: 750 ms, far longer than the wait below
        c.Execute();
        ASSERT_TRUE(RunEventsUntil([&] { return c.Progress() >= 8 || !c.Busy(); }));
        c.Stop();
        EXPECT_FALSE(c.Busy());
        EXPECT_EQ(completions, 1);
    }
    delete host;
}

}  // namespace
