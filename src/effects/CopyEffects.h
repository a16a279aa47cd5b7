#pragma once
// The copy effects (styles 1-57): every frame is one to four rectangle copies from the new
// picture onto the frame. Each family computes a CopyPlan from EffectSizes with a pure
// planner function; one generic procedure draws the plan, so the geometry can be tested
// without pixels and each effect is one row of its family's table.
#include "BitmapCopy.h"
#include "EffectContract.h"

#include <array>
#include <cassert>
#include <initializer_list>
#include <span>

// One copy of a plan: the rectangle S of the picture scaled onto the rectangle D of the
// frame (D = S for an unscaled copy in place). A mirrored copy goes through
// MirrorStretchCopy instead of CopyRect.
struct RectCopy {
    TRect D;
    TRect S;
    Mirror Mirrored = Mirror::None;
    friend constexpr bool operator==(const RectCopy&, const RectCopy&) = default;
};

// The copies of one frame, in drawing order: later copies overwrite earlier ones.
class CopyPlan {
public:
    constexpr CopyPlan() = default;
    constexpr CopyPlan(std::initializer_list<RectCopy> copies) {
        assert(copies.size() <= copies_.size());
        for (const RectCopy& c : copies) copies_[count_++] = c;
    }
    [[nodiscard]] std::span<const RectCopy> Copies() const { return {copies_.data(), count_}; }
    friend bool operator==(const CopyPlan& a, const CopyPlan& b) {
        if (a.count_ != b.count_) return false;
        for (std::size_t i = 0; i < a.count_; ++i)
            if (!(a.copies_[i] == b.copies_[i])) return false;
        return true;
    }

private:
    std::array<RectCopy, 4> copies_{};
    std::size_t count_ = 0;
};

// The abbreviations the copy effects' rectangles are written in.
struct CopyTerms {
    int W, H, DX, DY;
    int XCLeft, XCRight;  // ((W - DX) div 2, (W + DX) div 2): DX wide, centred
    int YCTop, YCBottom;  // ((H - DY) div 2, (H + DY) div 2)
    int hx, hy;           // DX div 2, DY div 2
    int mx, my;           // W div 2, H div 2
    [[nodiscard]] constexpr TRect Full() const { return {0, 0, W, H}; }
};

[[nodiscard]] constexpr CopyTerms TermsOf(const EffectSizes& s) {
    return {s.W,           s.H,          s.DX,     s.DY,     (s.W - s.DX) / 2, (s.W + s.DX) / 2,
            (s.H - s.DY) / 2, (s.H + s.DY) / 2, s.DX / 2, s.DY / 2, s.W / 2,          s.H / 2};
}

// A family's table row: the style and the plan of its copies.
struct CopyRow {
    TShowStyle Style;
    CopyPlan (*Plan)(const CopyTerms&);
};

// The plan of `style` from its family's rows; the style must be one of them.
[[nodiscard]] CopyPlan PlanFromRows(std::span<const CopyRow> rows, TShowStyle style, const EffectSizes& sizes);

// The family planners, one per family file. Each takes a style of its own family only.
[[nodiscard]] CopyPlan SqueezePlan(TShowStyle style, const EffectSizes& sizes);   // SqueezeEffects.cpp
[[nodiscard]] CopyPlan SlidePlan(TShowStyle style, const EffectSizes& sizes);     // SlideEffects.cpp
[[nodiscard]] CopyPlan RevealPlan(TShowStyle style, const EffectSizes& sizes);    // RevealEffects.cpp
[[nodiscard]] CopyPlan ZoomInPlan(TShowStyle style, const EffectSizes& sizes);    // ZoomInEffects.cpp
[[nodiscard]] CopyPlan SplitPlan(TShowStyle style, const EffectSizes& sizes);     // SplitEffects.cpp
[[nodiscard]] CopyPlan UnrollPlan(TShowStyle style, const EffectSizes& sizes);    // UnrollEffects.cpp
[[nodiscard]] CopyPlan BuildUpPlan(TShowStyle style, const EffectSizes& sizes);   // BuildUpEffects.cpp

// The width of the unroll effects' roll along an axis of length `length` whose uncovered
// extent is `extent`: half the uncovered extent at the start (extent < length div 5), half the
// remaining length at the end (length - extent < length div 5), length div 10 in between.
[[nodiscard]] int UnrollRollWidth(int extent, int length);

// Draws the copies of a plan from `Picture` onto `Screen`.
void DrawCopyPlan(Bitmap& Screen, const Bitmap& Picture, const CopyPlan& plan);

// The frame of a plan composed from `Old` (the effect contract's TEffectCompose): `Old` with
// the plan's copies drawn over it, each pixel outside the copies written once, and only over
// `Stale` and the copies. Returns the smallest rectangle holding every pixel the copies write.
TRect ComposeCopyPlan(Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture, const CopyPlan& plan,
                      const TRect& Stale);

// The unroll effects' mirrored copy. S is first cut to the picture (D is not adjusted, so
// what is left of S is scaled onto the whole of D). Along each mirrored axis the destination
// span is one pixel wider at each end (D.Left - 1 .. D.Right + 1) and the source's first
// column or row lands at its far end. The other axis keeps D.
void MirrorStretchCopy(Bitmap& Screen, const TRect& D, const Bitmap& Picture, bool mirrorVertically,
                       bool mirrorHorizontally, const TRect& S);

// The effect procedure of every copy effect: its family's planner applied to the sizes of
// the frame.
template <CopyPlan (*Planner)(TShowStyle, const EffectSizes&), TShowStyle Style>
void CopyEffect(Bitmap& Screen, const Bitmap& Picture, const TRect& R, int Step, int Progress) {
    DrawCopyPlan(Screen, Picture, Planner(Style, CalcEffectSizes(R, Step, Progress)));
}

template <CopyPlan (*Planner)(TShowStyle, const EffectSizes&), TShowStyle Style>
TRect CopyEffectCompose(Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture, const TRect& R, int Step,
                        int Progress, const TRect& Stale) {
    return ComposeCopyPlan(Screen, Old, Picture, Planner(Style, CalcEffectSizes(R, Step, Progress)), Stale);
}

// The effect table's row of a copy effect.
template <CopyPlan (*Planner)(TShowStyle, const EffectSizes&), TShowStyle Style>
constexpr TEffect CopyEntry(const char* name) {
    return {name, CopyEffect<Planner, Style>, CopyEffectCompose<Planner, Style>};
}
