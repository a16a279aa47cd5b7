#pragma once
// The transition display control: a window-less control that shows one picture and animates
// the change to the next one through a transition style. It paints on its parent's surface
// inside its bounds; the window system reaches it only through a ControlHost.
//
// Everything here runs on the main thread. The only other thread is a busy control's
// TAnimateThread, which reads the few flags marked "read by the animation thread" (each
// written on the main thread only) and hands every frame step back to the main thread.
//
// Invariants: OldImage and NewImage exist exactly while Busy; the animation thread exists
// only while a threaded transition is under way; Progress <= 100; 1 <= Step <= 100.
#include "Bitmap.h"
#include "ControlHost.h"
#include "EffectContract.h"
#include "Font.h"
#include "Picture.h"
#include "PictureFile.h"
#include "Rect.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum TBackgroundMode : std::uint8_t { bmNone, bmTiled, bmStretched, bmCentered };
enum TAlign : std::uint8_t { alNone, alClient };
enum TThreadPriority : std::uint8_t { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

// The type of the published About property; it has no behaviour.
struct TAbout {};

class TCustomZelvoscreen;
class TAnimateThread;

using TNotifyEvent = std::function<void(TCustomZelvoscreen& Sender)>;
// Sender, Picture (the new picture, read only) and Screen (the frame to draw on).
using TCustomDrawEvent = std::function<void(TCustomZelvoscreen& Sender, const Bitmap& Picture, Bitmap& Screen)>;

class TCustomZelvoscreen {
public:
    // The control announces itself to `host`, which must outlive it.
    explicit TCustomZelvoscreen(ControlHost& host);
    // Waits for a running animation thread (serving its main-thread calls); no OnComplete.
    virtual ~TCustomZelvoscreen();
    TCustomZelvoscreen(const TCustomZelvoscreen&) = delete;
    TCustomZelvoscreen& operator=(const TCustomZelvoscreen&) = delete;

    // --- Transitions -------------------------------------------------------------------
    // Starts a transition from what the control shows to Picture. Nothing when Busy or when
    // Picture holds no graphic. Threaded: returns once the thread runs; otherwise when the
    // transition has ended, been stopped or been switched to Manual.
    void Execute();
    // Ends a running transition now; no OnComplete. Waits for the animation thread.
    void Stop();
    // Drops the shown frame so that only the background is painted. Nothing while Busy.
    void Clear();

    [[nodiscard]] std::uint8_t Progress() const { return progress_.load(std::memory_order_relaxed); }
    // Values above 100 count as 100; while Busy a new value composes a frame.
    void SetProgress(int value);
    [[nodiscard]] bool Busy() const { return busy_; }
    [[nodiscard]] bool Manual() const { return manual_.load(std::memory_order_relaxed); }
    void SetManual(bool value);

    // --- Pictures ------------------------------------------------------------------------
    // Reads and prepares a picture for the show (fit, backdrop, caption, cover). Never throws.
    void LoadFromFile(const std::string& FileName);
    // Reads a picture file into `P` (flattened onto Color unless JPEG or BMP). Throws
    // EPictureError on failure.
    void LoadPictureFile(TPicture& P, const std::string& FileName);

    // --- Published properties -------------------------------------------------------------
    [[nodiscard]] TShowStyle Style() const { return style_; }
    void SetStyle(TShowStyle value) { style_ = value; }
    [[nodiscard]] std::uint16_t Step() const { return step_; }
    void SetStep(int value);  // 0 -> 1, above 100 -> 100
    [[nodiscard]] std::uint16_t Delay() const { return delay_.load(std::memory_order_relaxed); }
    void SetDelay(std::uint16_t value) { delay_.store(value, std::memory_order_relaxed); }
    [[nodiscard]] bool Reverse() const { return reverse_.load(std::memory_order_relaxed); }
    void SetReverse(bool value) { reverse_.store(value, std::memory_order_relaxed); }
    [[nodiscard]] bool Threaded() const { return threaded_; }
    void SetThreaded(bool value) { threaded_ = value; }
    [[nodiscard]] TThreadPriority ThreadPriority() const { return threadPriority_; }
    void SetThreadPriority(TThreadPriority value) { threadPriority_ = value; }

    [[nodiscard]] TPicture& Picture() { return picture_; }
    [[nodiscard]] const TPicture& Picture() const { return picture_; }
    void SetPicture(const TPicture* value) { picture_.Assign(value); }
    [[nodiscard]] TPicture& BgPicture() { return bgPicture_; }
    [[nodiscard]] const TPicture& BgPicture() const { return bgPicture_; }
    void SetBgPicture(const TPicture* value) { bgPicture_.Assign(value); }
    [[nodiscard]] TBackgroundMode BgMode() const { return bgMode_; }
    void SetBgMode(TBackgroundMode value);
    [[nodiscard]] bool Center() const { return center_; }
    void SetCenter(bool value);
    [[nodiscard]] bool Stretch() const { return stretch_; }
    void SetStretch(bool value);
    [[nodiscard]] bool StretchFine() const { return stretchFine_; }
    void SetStretchFine(bool value);
    [[nodiscard]] bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    TAbout About;

    // Inherited: the background colour of every fill, alignment and bounds in the parent.
    [[nodiscard]] Color24 Color() const { return color_; }
    void SetColor(Color24 value);
    [[nodiscard]] TAlign Align() const { return align_; }
    void SetAlign(TAlign value);
    [[nodiscard]] int Left() const { return bounds_.Left; }
    [[nodiscard]] int Top() const { return bounds_.Top; }
    [[nodiscard]] int Width() const { return RectWidth(bounds_); }
    [[nodiscard]] int Height() const { return RectHeight(bounds_); }
    [[nodiscard]] TRect BoundsRect() const { return bounds_; }
    [[nodiscard]] TRect ClientRect() const { return {0, 0, Width(), Height()}; }
    void SetBounds(int left, int top, int width, int height);
    void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
    void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
    // Marks the whole control for repainting; Refresh repaints it now, Update paints what is
    // invalid now.
    void Invalidate();
    void Refresh();
    void Update();

    // --- Events ------------------------------------------------------------------------
    TNotifyEvent OnChange;
    TNotifyEvent OnProgress;
    TNotifyEvent OnComplete;
    TCustomDrawEvent OnCustomDraw;
    TCustomDrawEvent OnBeforeNewFrame;
    TCustomDrawEvent OnAfterNewFrame;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    // --- Picture preparation settings, written by the owner before LoadFromFile ----------
    std::uint8_t FitMode = 0;
    bool PadToClient = false;
    bool RandomPlacement = false;
    std::uint8_t BackdropMode = 0;
    std::unique_ptr<TPicture> BackdropPicture;
    std::string CaptionText;  // UTF-8
    TFont CaptionFont;
    std::uint8_t CaptionPosition = 0;
    std::int32_t CaptionX = 0;
    std::int32_t CaptionY = 0;
    bool TransparentDraw = false;
    Color24 TransparentColor{};

    [[nodiscard]] TRect ContentRect() const { return contentRect_; }
    [[nodiscard]] const TPicture* PrevPicture() const { return prevPicture_.get(); }

    // --- Window-system notifications, delivered by the host ------------------------------
    // Erase background: answered as handled (1) without erasing.
    int EraseBackgroundMessage() { return 1; }
    // The paint message: ignored while painting and off the main thread.
    void PaintMessage();
    void MouseEnterMessage();
    void MouseLeaveMessage();
    // The parent's client area changed size (an alClient control follows it).
    void ParentResized();

    // --- Inspection (tests and tools) -----------------------------------------------------
    [[nodiscard]] const Bitmap& ScreenBitmap() const { return screen_; }
    [[nodiscard]] const Bitmap& BackBuffer() const { return backBuffer_; }
    [[nodiscard]] const Bitmap* OldImage() const { return oldImage_ ? &*oldImage_ : nullptr; }
    [[nodiscard]] const Bitmap* NewImage() const { return newImage_ ? &*newImage_ : nullptr; }
    [[nodiscard]] TRect PicRect() const { return picRect_; }
    [[nodiscard]] bool Painting() const { return painting_; }
    [[nodiscard]] bool HasAnimateThread() const { return thread_ != nullptr; }
    [[nodiscard]] ControlHost& Host() const { return host_; }

protected:
    virtual void Paint();
    virtual void PictureChanged();
    virtual void BgPictureChanged();
    void AutoSizeToPicture();
    void UpdatePictureRect();
    void InvalidatePictureArea(const TRect& frameRect);
    void PrepareTransition();
    void ComposeFrame();
    void Animate();
    void TransitionComplete();
    // Draws CaptionText on a Width() x Height() canvas.
    void DrawCaption(Bitmap& canvas);
    // Paint's parts: the background and the frame into the back buffer, inside `area`
    // (client coordinates) only.
    void PaintBackground(const TRect& area);
    void PaintFrame(const TRect& area);

private:
    friend class TAnimateThread;

    // Next Progress value of the frame loop (up to 200 forward, never below 0 in reverse).
    [[nodiscard]] int NextStep() const;
    // Whether the transition has reached its last frame.
    [[nodiscard]] bool AtEnd() const;
    [[nodiscard]] bool StoppingFlag() const { return stopping_.load(std::memory_order_relaxed); }
    void RunMessageLoopFrames();
    // The animation thread's termination handler, on the main thread.
    void ThreadEnded(TAnimateThread* ended);
    [[nodiscard]] bool AllThreadsFinished() const;
    void JoinFinishedThreads();
    [[nodiscard]] bool Destroying() const { return destroying_; }
    void ReplacePicture(Bitmap bitmap) { picture_.SetBitmap(std::move(bitmap)); }
    // The preparation steps of LoadFromFile after reading.
    void FitPicture(const DecodedPicture& decoded);
    void PlaceOnBackdrop();
    void AddCaption();
    void CoverPreviousPicture();
    [[nodiscard]] std::optional<TSize> DecodeCoverFor(TSize fileSize) const;
    void ReadPicture(TPicture& P, const std::string& FileName, const CoverRequest& cover, DecodedPicture* decoded);

    ControlHost& host_;
    TRect bounds_{0, 0, 100, 100};
    TAlign align_ = alNone;
    Color24 color_{};

    TShowStyle style_ = 101;
    std::uint16_t step_ = 4;
    bool threaded_ = true;
    TThreadPriority threadPriority_ = tpNormal;
    TBackgroundMode bgMode_ = bmTiled;
    bool center_ = false;
    bool stretch_ = false;
    bool stretchFine_ = false;
    bool autoSize_ = true;
    bool busy_ = false;
    bool painting_ = false;
    bool destroying_ = false;
    bool inThreadStep_ = false;  // the main thread is running the animation thread's step

    // Read by the animation thread; written on the main thread only.
    std::atomic<std::uint8_t> progress_{0};
    std::atomic<std::uint16_t> delay_{30};
    std::atomic<bool> reverse_{false};
    std::atomic<bool> manual_{false};
    std::atomic<bool> stopping_{false};

    TPicture picture_;
    TPicture bgPicture_;
    Bitmap screen_;
    Bitmap backBuffer_;
    std::optional<Bitmap> oldImage_;
    std::optional<Bitmap> newImage_;
    TRect picRect_{};
    // The part of FScreen that may differ from FOldImage: what the last composed frame drew.
    // The whole frame when a transition starts, whose first frame replaces what the control
    // showed before (which the old image matches only when the frame is not stretched).
    TRect frameDrawn_{};
    TRect contentRect_{};
    std::unique_ptr<TPicture> prevPicture_;

    std::unique_ptr<TAnimateThread> thread_;
    // Threads whose transition has completed; joined once their body has returned.
    std::vector<std::unique_ptr<TAnimateThread>> endedThreads_;
};

// The control as the slideshow creates it; it publishes what TCustomZelvoscreen holds.
class TZelvoscreen : public TCustomZelvoscreen {
public:
    using TCustomZelvoscreen::TCustomZelvoscreen;
};
