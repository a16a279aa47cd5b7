#pragma once
// Pivot (styles 119-122): the new picture swings into place about a point one pixel outside
// one of its corners, from a right angle at the start to no turn at the end.
#include "EffectContract.h"

// For every pixel (x, y) of `Screen` with u = x - px, v = y - py, the source point is
//   sx = px + round(u cos theta - v sin theta),  sy = py + round(u sin theta + v cos theta)
// rounded to nearest with ties to even; the pixel takes `Picture` at (sx, sy) when that lies
// inside the picture and keeps the old image otherwise. One sine and one cosine per call.
void PivotImage(Bitmap& Screen, const Bitmap& Picture, int px, int py, double theta);

// The pivot of a pivot style on a W x H picture: (-1, -1), (-1, H), (W, -1) or (W, H).
[[nodiscard]] TPoint PivotPointOf(TShowStyle style, int W, int H);

// The turn at a progress in percent: (100 - p) * pi / 200 radians, a right angle at 0 and
// none at 100.
[[nodiscard]] double PivotAngle(int progress);

template <TShowStyle Style>
void PivotEffect(Bitmap& Screen, const Bitmap& Picture, const TRect& R, int Step, int Progress) {
    const EffectSizes sizes = CalcEffectSizes(R, Step, Progress);
    const TPoint pivot = PivotPointOf(Style, sizes.W, sizes.H);
    PivotImage(Screen, Picture, pivot.X, pivot.Y, PivotAngle(Progress));
}
