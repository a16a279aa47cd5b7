#pragma once
// Covers for the monitors the show window does not fill: each repeats what the show window
// shows, scaled to its monitor (the aspect ratio follows the monitor). The repeat is taken
// from the show's last painted frame, checked every 25 ms and copied when it changed, so an
// idle show costs the covers nothing.
#include "Rect.h"
#include "Timer.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class Bitmap;

// What a cover repeats: the source window's last painted client area.
class CoverSource {
public:
    virtual ~CoverSource() = default;
    // The frame as last painted (client-sized), or nullptr before the first paint.
    [[nodiscard]] virtual const Bitmap* CoverFrame() const = 0;
    // Changes whenever a new frame was painted.
    [[nodiscard]] virtual std::uint64_t CoverFrameGeneration() const = 0;
};

class TMultiScreenForm : public QWidget {
public:
    TMultiScreenForm();

    TTimer Timer1;  // 25 ms
    void Timer1Timer();

    // Frames copied so far (tests).
    [[nodiscard]] int CopiedFrames() const { return copiedFrames_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint64_t shownGeneration_ = 0;
    bool shownAny_ = false;
    int copiedFrames_ = 0;
};

// Set by the show window before it creates the covers.
extern CoverSource* CoverSourceForm;
// One cover per monitor after the first; empty when there are none.
extern std::vector<TMultiScreenForm*> MonitorCovers;

// Creates, places and shows a topmost cover on every monitor after the first; nothing when
// there are no monitors or covers exist already.
void CreateMonitorCovers();
void FreeMonitorCovers();

// The monitors' rectangles, the primary first.
[[nodiscard]] std::vector<TRect> ShowMonitorRects();
