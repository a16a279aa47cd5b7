#pragma once
// The region effects of styles 58-117: curved, circular, bars, criss-cross, shred and
// triangle. Every frame is one region computed from EffectSizes by a family function, then the
// new picture drawn through it with RevealRegion. The family functions are pure (the shred
// family draws from the program's random generator, so it is pure for a given generator
// state), which lets tests check the geometry as regions without pixels.
#include "EffectContract.h"
#include "Region.h"

#include <span>

// BarsRegion: 5-pixel bars, one every 10 rows (horizontal bars, growing along x to the extent
// X) and one every 10 columns (vertical bars, growing along y to the extent Y); the union of
// both sets. Kinds, for each direction (0 = no bars in that direction):
//   1  from the right (bottom), then the bars between them, again from the right (bottom)
//   2  the same from the left (top)
//   3  alternating bars, one from the right (bottom), the next from the left (top)
//   4  from the left (top), then the bars between them from the right (bottom)
//   5  from the right (bottom), then the bars between them from the left (top)
// Kinds 1, 2, 4 and 5 run over two phases, X in 0..W for the first set of bars and W..2W
// for the second; kind 3 runs over X in 0..W. In the first phase the bars complete as soon as
// they are within `snap` pixels of their full length (0 never snaps).
[[nodiscard]] Region BarsRegion(int X, int Y, int W, int H, int verticalKind, int horizontalKind, int snap);

// ShredRegion: strips 5 pixels wide plus the remainder of the picture's side (so that the
// last strip reaches the edge), one every 5 rows (horizontal, extent X) and one every 5
// columns (vertical, extent Y), whose ends are moved by a random jitter of up to a seventh of
// the picture's side while the extent is short of it. Kinds (0 = none):
//   1  from the right (bottom)
//   2  from the left (top)
//   3  out from the middle
//   4  in to the middle
// Draws two numbers per strip end from Random(), the horizontal strips first, top down, then
// the vertical ones, left to right.
[[nodiscard]] Region ShredRegion(int X, int Y, int W, int H, int verticalKind, int horizontalKind);

// The filled triangle through three points (winding rule, closed back to the first point).
[[nodiscard]] Region TriangleRegion(TPoint a, TPoint b, TPoint c);

// A family's table row for the effects whose region is a formula of EffectSizes.
struct RegionRow {
    TShowStyle Style;
    Region (*Build)(const EffectSizes&);
};

// The region of `style` from its family's rows; the style must be one of them.
[[nodiscard]] Region RegionFromRows(std::span<const RegionRow> rows, TShowStyle style, const EffectSizes& sizes);

// A row of the bars and criss-cross tables: the arguments of BarsRegion, with X and Y as
// multiples of DX and DY and the snap distance StepExtent or 0. When IntersectKinds is not
// {0, 0}, the region is the intersection of the bars of both pairs of kinds.
struct BarKinds {
    int Vertical = 0;
    int Horizontal = 0;
};
struct BarsRow {
    TShowStyle Style;
    int XPerDX;
    int YPerDY;
    BarKinds Kinds;
    bool SnapsAtStepExtent;
    BarKinds IntersectKinds{};
};

// The region of `style` from its family's bar rows; the style must be one of them.
[[nodiscard]] Region BarsFromRows(std::span<const BarsRow> rows, TShowStyle style, const EffectSizes& sizes);

// The family functions, one per family file. Each takes a style of its own family only.
[[nodiscard]] Region CurvedRegion(TShowStyle style, const EffectSizes& sizes);      // CurvedEffects.cpp
[[nodiscard]] Region CircularRegion(TShowStyle style, const EffectSizes& sizes);    // CircularEffects.cpp
[[nodiscard]] Region BarRegion(TShowStyle style, const EffectSizes& sizes);         // BarEffects.cpp
[[nodiscard]] Region CrissCrossRegion(TShowStyle style, const EffectSizes& sizes);  // CrissCrossEffects.cpp
[[nodiscard]] Region ShredEffectRegion(TShowStyle style, const EffectSizes& sizes); // ShredEffects.cpp
[[nodiscard]] Region TriangleEffectRegion(TShowStyle style, const EffectSizes& sizes);  // TriangleEffects.cpp

// The effect procedure of every region effect: its family's region for the sizes of the
// frame, drawn through with RevealRegion. A picture without pixels has nothing to reveal.
template <Region (*RegionOf)(TShowStyle, const EffectSizes&), TShowStyle Style>
void RegionEffect(Bitmap& Screen, const Bitmap& Picture, const TRect& R, int Step, int Progress) {
    const EffectSizes sizes = CalcEffectSizes(R, Step, Progress);
    if (sizes.W <= 0 || sizes.H <= 0) return;
    RevealRegion(Screen, Picture, RegionOf(Style, sizes));
}

template <Region (*RegionOf)(TShowStyle, const EffectSizes&), TShowStyle Style>
TRect RegionEffectCompose(Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture, const TRect& R, int Step,
                          int Progress, const TRect& Stale) {
    const EffectSizes sizes = CalcEffectSizes(R, Step, Progress);
    if (sizes.W <= 0 || sizes.H <= 0) return ComposeThroughRegion(Screen, Old, Picture, Region(), Stale);
    return ComposeThroughRegion(Screen, Old, Picture, RegionOf(Style, sizes), Stale);
}

// The effect table's row of a region effect.
template <Region (*RegionOf)(TShowStyle, const EffectSizes&), TShowStyle Style>
constexpr TEffect RegionEntry(const char* name) {
    return {name, RegionEffect<RegionOf, Style>, RegionEffectCompose<RegionOf, Style>};
}
