/*
 * Keeps a single QCoreApplication alive for the test process and pumps its event loop while
 * polling a condition.
 */
#include "TestApplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

void EnsureTestApplication() {
    static int argc = 1;
    static char name[] = "zelvo-tests";
    static char* argv[] = {name, nullptr};
    // A static local creates it once; argc and argv are static because Qt keeps references to
    // them.
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
}

bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // done() is checked before the timeout, so a condition that is already true wins even with
    // zero time.
    while (!done()) {
        if (clock.elapsed() >= timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

void RunEventsFor(int durationMs) {
    RunEventsUntil([] { return false; }, durationMs);
}
