#include "HostedShowForm.h"

#include "BlackBackground.h"
#include "ForeignParent.h"
#include "MusicPlaylist.h"
#include "QtControlHost.h"
#include "QtDriverTimer.h"
#include "Random.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QCursor>
#include <QTimer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// How often the host window's size is asked of the X server, in ms. A host resizes its window
// rarely (a screen change); a quarter second keeps the show's edge in step without load.
constexpr int kHostSizeInterval = 250;

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

void StartMusic() {
    const TSaverSetting& s = ScreensaverSettings;
    if (!s.PlayMusic || s.Music.empty()) return;
    StopMusic();
    LoadPlaylist(s.Music, s.RandomMusic, s.LoopMusic, s.MediaPlayerMp3);
    PlayNext();
}

}  // namespace

THostedShowForm::THostedShowForm(std::uintptr_t hostWindow)
    : QWidget(nullptr, Qt::FramelessWindowHint), hostWindow_(hostWindow) {
    setWindowTitle(QString::fromStdString(ScreensaverSettings.ScrName));
    setAttribute(Qt::WA_OpaquePaintEvent);
    UseBlackBackground(*this);
    // The host hides the pointer over its own window; a child window has a cursor of its own.
    if (!ScreensaverSettings.ShowCursor) setCursor(Qt::BlankCursor);
    Randomize();
    placed_ = hostWindow != 0 && EmbedInForeignWindow(*this, hostWindow) && FollowHostWindowSize();
}

THostedShowForm::~THostedShowForm() {
    FormClose();
    // The control goes before its host widget.
    driver_.reset();
}

bool THostedShowForm::FollowHostWindowSize() {
    const auto rect = ForeignWindowRect(hostWindow_);
    if (!rect) return false;
    const QRect wanted(0, 0, RectWidth(*rect), RectHeight(*rect));
    if (geometry() != wanted) setGeometry(wanted);
    return true;
}

void THostedShowForm::FormShow() {
    show();
    StartMusic();
    host_ = new QtControlHost(this);
    driver_ = std::make_unique<TRunZelvoscreen>(*host_, false, std::make_unique<QtDriverTimer>());
    driver_->Display->Refresh();

    sizeTimer_ = new QTimer(this);
    QObject::connect(sizeTimer_, &QTimer::timeout, this, [this] {
        // The host destroyed its window without a signal: nothing is left to draw into.
        // exit, not quit: a window whose parent has gone can no longer be asked to close.
        if (!FollowHostWindowSize()) {
            FormClose();
            QCoreApplication::exit(0);
        }
    });
    sizeTimer_->start(kHostSizeInterval);
}

void THostedShowForm::FormClose() {
    if (closed_) return;
    closed_ = true;
    if (sizeTimer_ != nullptr) sizeTimer_->stop();
    // The playlist first: stopping a track reports its end, and that must find nothing to play.
    ClearPlaylist();
    StopMusic();
    if (driver_) {
        driver_->Display->Stop();
        driver_->Timer->SetEnabled(false);
    }
}

std::uintptr_t VirtualRootWindow() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 0;
    const Window root = DefaultRootWindow(display);
    Window result = root;
    const Atom vrootAtom = XInternAtom(display, "__SWM_VROOT", False);
    const auto previous = XSetErrorHandler(IgnoreXError);
    Window rootReturn = 0;
    Window parentReturn = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &rootReturn, &parentReturn, &children, &count) != 0) {
        for (unsigned int i = 0; i < count && result == root; ++i) {
            Atom type = None;
            int format = 0;
            unsigned long items = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            // A child may vanish between the two requests; the error handler keeps that quiet.
            if (XGetWindowProperty(display, children[i], vrootAtom, 0, 1, False, XA_WINDOW, &type, &format,
                                   &items, &after, &data) == Success &&
                type == XA_WINDOW && format == 32 && items == 1 && data != nullptr) {
                const Window vroot = *reinterpret_cast<Window*>(data);
                if (vroot != 0) result = vroot;
            }
            if (data != nullptr) XFree(data);
        }
        if (children != nullptr) XFree(children);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return static_cast<std::uintptr_t>(result);
}
