#pragma once
// Rotation (styles 149, 150): a rectangle or an eight-pointed star, sized by DX and DY and
// centred on the picture, turning once round over the transition.
#include "EffectContract.h"

#include <span>
#include <vector>

// Every point (x, y) turned about (cx, cy) by theta radians, clockwise on the screen (y points
// down): (cx + round((x - cx) cos - (y - cy) sin), cy + round((x - cx) sin + (y - cy) cos)),
// rounded to nearest with ties to even, each from the point's own old coordinates.
[[nodiscard]] std::vector<TPoint> RotatePoints(std::span<const TPoint> points, int cx, int cy, double theta);

// The unturned outline of a rotation style, centred on (W div 2, H div 2): 149 the DX by DY
// rectangle (corners at half extents DX div 2, DY div 2), 150 the star whose long points
// reach 2*DX and 2*DY from the centre and whose inner corners lie at the rectangle's corners.
[[nodiscard]] std::vector<TPoint> RotationOutline(TShowStyle style, const EffectSizes& sizes);

// The turn at a progress: p * pi / 50 radians, a full turn over the transition.
[[nodiscard]] double RotationAngle(int progress);

// The turned outline as a winding-rule polygon.
[[nodiscard]] Region RotationRegion(TShowStyle style, const EffectSizes& sizes, int progress);
