#include "Timer.h"

#include <QObject>
#include <QTimer>

struct TTimer::Impl {
    QTimer* timer = nullptr;
    // Set while OnTimer runs, so that a handler that destroys the timer does not delete the
    // QTimer inside its own signal.
    bool* firing = nullptr;
};

TTimer::TTimer() : impl_(std::make_unique<Impl>()) {
    impl_->timer = new QTimer();
    QObject::connect(impl_->timer, &QTimer::timeout, [this] {
        if (!OnTimer) return;
        bool destroyed = false;
        impl_->firing = &destroyed;
        // Copy: the handler may replace OnTimer.
        const auto handler = OnTimer;
        handler();
        if (!destroyed) impl_->firing = nullptr;
    });
    Update();
}

TTimer::~TTimer() {
    impl_->timer->stop();
    impl_->timer->disconnect();
    if (impl_->firing != nullptr) {
        *impl_->firing = true;
        impl_->timer->deleteLater();
    } else {
        delete impl_->timer;
    }
}

void TTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    Update();
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Update();
}

void TTimer::Update() {
    if (enabled_ && interval_ > 0) {
        impl_->timer->start(interval_);
    } else {
        impl_->timer->stop();
    }
}
