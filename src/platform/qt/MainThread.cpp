#include "MainThread.h"

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <mutex>

namespace {

// The posted calls wait in a queue of our own under a std::mutex, and the poster wakes the main
// thread through an eventfd. Nothing the poster makes passes through Qt's event queue, whose
// hand-over between threads the thread sanitizer cannot see; the mutex orders every call's
// making before its running.
class MainThreadMailbox {
public:
    static MainThreadMailbox& Instance() {
        static MainThreadMailbox mailbox;
        return mailbox;
    }

    void Post(std::function<void()> call) {
        {
            const std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t put = ::write(wakeFd_, &one, sizeof one);
    }

    // Runs the calls queued so far, in the order posted. A call posted by a running call waits
    // for the next wake, so a call that re-posts itself cannot starve the event loop.
    void RunPending() {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t got = ::read(wakeFd_, &count, sizeof count);
        std::deque<std::function<void()>> batch;
        {
            const std::lock_guard lock(mutex_);
            batch.swap(calls_);
        }
        for (auto& call : batch) call();
    }

    // Calls still queued when the application object goes away never run, as posted events
    // of a destroyed application never do.
    void Discard() {
        std::deque<std::function<void()>> dropped;
        const std::lock_guard lock(mutex_);
        dropped.swap(calls_);
    }

    [[nodiscard]] int WakeFd() const { return wakeFd_; }

private:
    MainThreadMailbox() : wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

    std::mutex mutex_;
    std::deque<std::function<void()>> calls_;
    const int wakeFd_;  // lives as long as the process
};

// Listens on the mailbox's descriptor from the main thread's event loop; made with each
// application object, as its child, so it ends with it.
class MailboxListener : public QObject {
public:
    explicit MailboxListener(QCoreApplication* app)
        : QObject(app), notifier_(qintptr(MainThreadMailbox::Instance().WakeFd()), QSocketNotifier::Read, this) {
        connect(&notifier_, &QSocketNotifier::activated, this, [] { MainThreadMailbox::Instance().RunPending(); });
    }
    ~MailboxListener() override { MainThreadMailbox::Instance().Discard(); }

private:
    QSocketNotifier notifier_;
};

void AttachMailboxListener() { new MailboxListener(QCoreApplication::instance()); }

}  // namespace

// Runs on the main thread as each application object is made, before any worker can post.
Q_COREAPP_STARTUP_FUNCTION(AttachMailboxListener)

void PostToMainThread(std::function<void()> call) {
    if (QCoreApplication::instance() == nullptr || !call) return;
    MainThreadMailbox::Instance().Post(std::move(call));
}

bool IsMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}
