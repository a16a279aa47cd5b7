// The control's life, its properties and the window-system notifications it handles.
#include "Zelvoscreen.h"

#include "AnimateThread.h"
#include "FrameGeometry.h"

// The handlers capture this, which is why the destructor clears them before detaching.
TCustomZelvoscreen::TCustomZelvoscreen(ControlHost& host) : host_(host) {
    picture_.OnChange = [this] { PictureChanged(); };
    bgPicture_.OnChange = [this] { BgPictureChanged(); };
    host_.AttachControl(this);
    // The host learns the starting bounds right after attaching, before any paint.
    host_.ControlBoundsChanged(bounds_);
}

TCustomZelvoscreen::~TCustomZelvoscreen() {
    destroying_ = true;
    if (thread_) thread_->Terminate();
    // Terminate only asks the current thread to stop; main-thread calls keep being served until
    // every animation thread has finished, because a thread blocked in a main-thread call could
    // not finish otherwise.
    host_.ServeMainThreadCallsUntil([this] { return AllThreadsFinished(); });
    thread_.reset();
    endedThreads_.clear();  // each joins; every body has returned
    oldImage_.reset();
    newImage_.reset();
    busy_ = false;
    picture_.OnChange = nullptr;
    bgPicture_.OnChange = nullptr;
    host_.DetachControl(this);
}

bool TCustomZelvoscreen::AllThreadsFinished() const {
    if (thread_ && !thread_->Finished()) return false;
    for (const auto& t : endedThreads_)
        if (!t->Finished()) return false;
    return true;
}

void TCustomZelvoscreen::SetStep(int value) {
    // Clamps to 1..100 before narrowing to 16 bits, so zero and negative values become 1.
    step_ = static_cast<std::uint16_t>(value <= 0 ? 1 : value > 100 ? 100 : value);
}

void TCustomZelvoscreen::SetBgMode(TBackgroundMode value) {
    if (value == bgMode_) return;
    bgMode_ = value;
    // No invalidation happens while painting_ is set, and PaintMessage holds that flag for the
    // length of Paint.
    if (bgPicture_.HasGraphic() && !painting_) Invalidate();
}

void TCustomZelvoscreen::SetCenter(bool value) {
    if (value == center_) return;
    center_ = value;
    if (picture_.HasGraphic()) {
        UpdatePictureRect();
        if (!screen_.IsEmpty() && !painting_) Invalidate();
    }
}

void TCustomZelvoscreen::SetStretch(bool value) {
    if (value == stretch_) return;
    stretch_ = value;
    if (!screen_.IsEmpty() && !painting_) Invalidate();
}

void TCustomZelvoscreen::SetStretchFine(bool value) {
    if (value == stretchFine_) return;
    stretchFine_ = value;
    if (!screen_.IsEmpty() && !painting_) Invalidate();
}

void TCustomZelvoscreen::SetAutoSize(bool value) {
    if (value == autoSize_) return;
    autoSize_ = value;
    if (autoSize_) AutoSizeToPicture();
}

void TCustomZelvoscreen::SetColor(Color24 value) {
    if (value == color_) return;
    color_ = value;
    if (!painting_) Invalidate();
}

void TCustomZelvoscreen::SetAlign(TAlign value) {
    if (value == align_) return;
    align_ = value;
    ParentResized();
}

void TCustomZelvoscreen::SetBounds(int left, int top, int width, int height) {
    // A negative width or height is taken as 0.
    const TRect next{left, top, left + std::max(width, 0), top + std::max(height, 0)};
    if (next == bounds_) return;
    // Only a change of size recomputes the picture rectangle; a plain move keeps it.
    const bool resized = RectWidth(next) != Width() || RectHeight(next) != Height();
    // The old area shows what lies under the control once it has moved away.
    host_.InvalidateRect(bounds_);
    bounds_ = next;
    host_.ControlBoundsChanged(bounds_);
    host_.InvalidateRect(bounds_);
    if (resized && picture_.HasGraphic()) {
        UpdatePictureRect();
        if (!screen_.IsEmpty() && !painting_) Invalidate();
    }
}

void TCustomZelvoscreen::ParentResized() {
    // Only alClient follows the parent's size; any other alignment leaves the bounds as they are.
    if (align_ == alClient) SetBounds(0, 0, host_.ParentClientWidth(), host_.ParentClientHeight());
}

void TCustomZelvoscreen::Invalidate() {
    // Invalidate and Update do nothing once destruction has begun.
    if (!destroying_) host_.InvalidateRect(bounds_);
}

void TCustomZelvoscreen::Refresh() {
    Invalidate();
    Update();
}

void TCustomZelvoscreen::Update() {
    if (!destroying_) host_.UpdateNow();
}

void TCustomZelvoscreen::UpdatePictureRect() {
    if (screen_.IsEmpty()) return;
    picRect_ = PlacePictureRect(screen_.Width(), screen_.Height(), Width(), Height(), center_);
}

void TCustomZelvoscreen::AutoSizeToPicture() {
    // Only an alNone control takes the picture's size; an aligned control keeps its bounds.
    if (picture_.HasGraphic() && align_ == alNone) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
}

void TCustomZelvoscreen::PictureChanged() {
    if (destroying_) return;
    if (picture_.HasGraphic() && autoSize_) AutoSizeToPicture();
    // OnChange fires after any auto-sizing, including when the graphic was cleared.
    if (OnChange) OnChange(*this);
}

void TCustomZelvoscreen::BgPictureChanged() {
    if (bgMode_ != bmNone && !painting_) Invalidate();
}

void TCustomZelvoscreen::PaintMessage() {
    // A nested paint or a paint off the main thread is dropped, and the Reset guard clears
    // painting_ even if Paint throws.
    if (painting_ || !host_.IsMainThread()) return;
    painting_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{painting_};
    Paint();
}

void TCustomZelvoscreen::MouseEnterMessage() {
    if (OnMouseEnter) OnMouseEnter(*this);
}

void TCustomZelvoscreen::MouseLeaveMessage() {
    if (OnMouseLeave) OnMouseLeave(*this);
}
