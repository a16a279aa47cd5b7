#pragma once
// The window of the show: borderless, black, topmost, covering the screen (or every monitor
// side by side). It hosts the slideshow driver, starts and stops the music, covers further
// monitors, and applies the exit rules to every user input event of the application, asking
// the system's password check before it closes. Closing it ends the show.
#include "ExitRules.h"
#include "MultiScreenForm.h"
#include "RunZelvoscreen.h"
#include "Timer.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QtControlHost;

// Mouse-move messages still tolerated before the next tick of MouseTimer.
extern std::int32_t MouseMoveAllowance;

class TFullscreenForm : public QWidget, public CoverSource {
public:
    TFullscreenForm();
    ~TFullscreenForm() override;

    // Lays the window out, shows it and starts the show.
    void FormShow();

    TTimer MouseTimer;  // 1000 ms: gives the mouse its allowance back
    [[nodiscard]] TRunZelvoscreen* Driver() const { return driver_.get(); }

    // CoverSource: the display's back buffer is what the window shows.
    [[nodiscard]] const Bitmap* CoverFrame() const override;
    [[nodiscard]] std::uint64_t CoverFrameGeneration() const override { return frameGeneration_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The application-wide message hook (ApplicationEvents1Message).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void MouseTimerTimer();
    void ExitAttempt();
    void StartMusic();
    [[nodiscard]] bool ApplicationEvents1Message(const ShowMessage& message);

    QtControlHost* host_ = nullptr;  // child widget; outlives the driver
    std::unique_ptr<TRunZelvoscreen> driver_;
    std::uint64_t frameGeneration_ = 0;
    bool closed_ = false;
    bool inExitAttempt_ = false;
};
