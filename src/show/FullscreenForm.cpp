#include "FullscreenForm.h"

#include "BlackBackground.h"
#include "CursorDisplay.h"
#include "MusicPlaylist.h"
#include "Password.h"
#include "QtControlHost.h"
#include "QtDriverTimer.h"
#include "Random.h"
#include "Settings.h"
#include "ShowGeometry.h"
#include "ShowMessages.h"
#include "WindowTopmost.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>

std::int32_t MouseMoveAllowance = kMouseMoveAllowance;

namespace {

[[nodiscard]] ExitRuleSettings CurrentExitRuleSettings() {
    const TSaverSetting& s = ScreensaverSettings;
    return {.MouseMove = s.MouseMove,
            .MousePress = s.MousePress,
            .KeyboardPress = s.KeyboardPress,
            .ShowCursor = s.ShowCursor,
            .OnlyEscKeyExit = s.OnlyEscKeyExit};
}

// Paints of the display's host widget mark a new frame for the covers.
class PaintCounter : public QObject {
public:
    PaintCounter(QObject* parent, std::uint64_t& generation) : QObject(parent), generation_(generation) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++generation_;
        return QObject::eventFilter(watched, event);
    }

private:
    std::uint64_t& generation_;
};

}  // namespace

TFullscreenForm::TFullscreenForm() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QString::fromStdString(ScreensaverSettings.ScrName));
    setAttribute(Qt::WA_OpaquePaintEvent);
    UseBlackBackground(*this);
    setFocusPolicy(Qt::StrongFocus);
    FormCreate();
}

TFullscreenForm::~TFullscreenForm() {
    QCoreApplication::instance()->removeEventFilter(this);
    MouseTimer.SetEnabled(false);
    if (!closed_) FormClose();
    // The control goes before its host widget.
    driver_.reset();
    if (CoverSourceForm == this) CoverSourceForm = nullptr;
}

void TFullscreenForm::FormCreate() {
    Randomize();
    MouseMoveAllowance = kMouseMoveAllowance;
    MouseTimer.SetInterval(kMouseTimerInterval);
    MouseTimer.OnTimer = [this] { MouseTimerTimer(); };
    MouseTimer.SetEnabled(true);
    QCoreApplication::instance()->installEventFilter(this);
}

void TFullscreenForm::FormShow() {
    // The show window has no taskbar entry of its own to hide here: a frameless topmost
    // window is not listed by the desktop's panels.
    SetScreensaverRunning(true, !ScreensaverSettings.ShowCursor);

    const std::vector<TRect> monitors = ShowMonitorRects();
    const ShowLayout layout = FullscreenLayout(monitors, ScreensaverSettings.ImageSameMonitor);
    // Set before showing: without a window manager a window keeps the geometry it is mapped with.
    setGeometry(layout.Window.Left, layout.Window.Top, RectWidth(layout.Window), RectHeight(layout.Window));
    if (layout.CoverOtherMonitors) {
        CoverSourceForm = this;
        CreateMonitorCovers();
    }
    show();
    SetTopmost(*this, true);
    activateWindow();
    setFocus();

    StartMusic();

    host_ = new QtControlHost(this);
    host_->installEventFilter(new PaintCounter(host_, frameGeneration_));
    driver_ = std::make_unique<TRunZelvoscreen>(*host_, false, std::make_unique<QtDriverTimer>());
    driver_->Display->Refresh();
}

const Bitmap* TFullscreenForm::CoverFrame() const {
    if (!driver_) return nullptr;
    const Bitmap& frame = driver_->Display->BackBuffer();
    return frame.IsEmpty() ? nullptr : &frame;
}

void TFullscreenForm::StartMusic() {
    const TSaverSetting& s = ScreensaverSettings;
    if (!s.PlayMusic || s.Music.empty()) return;
    StopMusic();
    LoadPlaylist(s.Music, s.RandomMusic, s.LoopMusic, s.MediaPlayerMp3);
    PlayNext();
}

void TFullscreenForm::MouseTimerTimer() { MouseMoveAllowance = kMouseMoveAllowance; }

bool TFullscreenForm::eventFilter(QObject* watched, QEvent* event) {
    if (closed_ || !isVisible()) return QWidget::eventFilter(watched, event);
    if (const auto message = ShowMessageFromEvent(watched, event)) {
        if (ApplicationEvents1Message(*message)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TFullscreenForm::ApplicationEvents1Message(const ShowMessage& message) {
    // The password check runs its own event loop; input meanwhile is its business.
    if (inExitAttempt_) return false;
    const ExitRuleResult result = ApplyExitRules(message, CurrentExitRuleSettings(), MouseMoveAllowance);
    if (result.ExitAttempt) ExitAttempt();
    return result.Handled;
}

void TFullscreenForm::ExitAttempt() {
    inExitAttempt_ = true;
    SetTopmost(*this, false);
    ShowCursor(true);
    if (VerifyPassword(static_cast<std::uintptr_t>(winId()), true)) close();
    if (!closed_) SetTopmost(*this, true);
    // Undoes the raise above whatever ShowCursor says: a visible cursor stays visible, and the
    // count does not creep up with every refused attempt.
    ShowCursor(false);
    MouseMoveAllowance = kMouseMoveAllowance;
    inExitAttempt_ = false;
}

void TFullscreenForm::closeEvent(QCloseEvent* event) {
    if (!closed_) FormClose();
    event->accept();
    QCoreApplication::quit();
}

void TFullscreenForm::FormClose() {
    closed_ = true;
    FreeMonitorCovers();
    ClearPlaylist();
    StopMusic();
    if (driver_) {
        driver_->Display->Stop();
        driver_->Timer->SetEnabled(false);
    }
    // The cursor is shown again only if the show hid it, so the count ends where it began.
    SetScreensaverRunning(false, !ScreensaverSettings.ShowCursor);
}
