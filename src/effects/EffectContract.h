#pragma once
// What every transition effect is and what it may rely on.
//
// An effect draws one frame of a picture change. On entry `Screen` holds the whole old image
// and is as large as `Picture`; `R` is (0, 0, W, H); `Step` is the control's progress
// increment per frame in percent (1..100); `Progress` is 1..99. The effect draws the parts of
// the new picture (and, for the push effects, moved parts of the old image) that the frame
// shows at that progress; everything it does not draw stays old. It keeps no state between
// calls, so frames may come in any order; only the effects that draw random numbers differ
// from call to call. `Picture` is never changed.
#include "Bitmap.h"
#include "Rect.h"
#include "Region.h"

#include <cstdint>

// A transition style: 1..150 select an entry of EffectTable; 0 is "no effect", which the
// caller handles without the table.
using TShowStyle = std::uint8_t;

using TEffectProc = void (*)(Bitmap& Screen, const Bitmap& Picture, const TRect& R, int Step, int Progress);

// Composes the frame straight from the old image: `Screen` gets exactly the pixels that
// copying `Old` into it and calling the effect's procedure would give it. On entry `Screen`
// equals `Old` outside `Stale` (a frame composed before needs rewriting only where it drew),
// so nothing need be written outside `Stale` and what this frame draws. Returns the smallest
// rectangle outside which `Screen` equals `Old` (inside R), which is all a window has to show
// anew and the next frame's `Stale`. `Screen`, `Old` and `Picture` are as large as R.
using TEffectCompose = TRect (*)(Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture, const TRect& R, int Step,
                                 int Progress, const TRect& Stale);

struct TEffect {
    const char* Name;  // display name; two names occur twice, so effects are keyed by number
    TEffectProc Proc;  // nullptr while the effect is not built yet (see IsEffectImplemented)
    // nullptr where the frame is the old image with Proc drawn over it, changed anywhere in R.
    TEffectCompose Compose = nullptr;
};

// The extents every effect starts from.
struct EffectSizes {
    int W = 0;  // picture width, R.Right - R.Left
    int H = 0;  // picture height, R.Bottom - R.Top
    // Extents that grow with the progress, 0..W and 0..H: the longer side scaled by the
    // progress, the shorter one following the picture's aspect ratio.
    int DX = 0;
    int DY = 0;
    // One frame's advance of the longer side, computed with 90 in place of 100 (10/9 of the
    // true advance); 0 when the longer side times Step is below 45.
    int StepExtent = 0;
    friend constexpr bool operator==(const EffectSizes&, const EffectSizes&) = default;
};

[[nodiscard]] EffectSizes CalcEffectSizes(const TRect& R, int Step, int Progress);

// The frame of `effect` composed from `Old` (see TEffectCompose): through its Compose where it
// has one, otherwise by copying `Old` into `Screen` over `Stale` and calling its Proc.
// Returns the rectangle outside which `Screen` equals `Old`.
TRect ComposeEffectFrame(const TEffect& effect, Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture,
                         const TRect& R, int Step, int Progress, const TRect& Stale);

// The frame of a region effect: `Picture` inside `region`, `Old` everywhere else, written
// over `Stale` and the region's bounds. Returns the region's bounds cut to `Screen`.
TRect ComposeThroughRegion(Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture, const Region& region,
                           const TRect& Stale);

// Draws `Picture` at (0, 0) onto `Screen` inside `region` only, then releases the region.
// Every region effect ends with it; `Screen` keeps no clipping afterwards.
void RevealRegion(Bitmap& Screen, const Bitmap& Picture, Region region);
