#pragma once
// Speckle (styles 123-126): a solid part growing from one edge like a reveal, followed by a
// fringe of random cells that thins out with the distance from the solid part. New random
// numbers every frame, so the fringe flickers.
#include "EffectContract.h"

#include <vector>

// The fringe along one axis of `length` pixels whose solid part is `extent` deep.
struct SpeckleFringe {
    int Width = 0;        // e: length div 10 while extent < length, else 0
    int Cell = 0;         // f: e div 20, at least 2; also the depth of a band
    int Cells = 0;        // n = e div f, cells beyond the solid part
    int NearCells = 0;    // ((3e) div f) div 4: cells 1..NearCells are kept with chance 2/i
    friend constexpr bool operator==(const SpeckleFringe&, const SpeckleFringe&) = default;
};

[[nodiscard]] SpeckleFringe SpeckleFringeOf(int extent, int length);

// Which edge a part grows from: 0 none; horizontally 1 from the right, 2 from the left;
// vertically 1 from the bottom, 2 from the top.
//
// The rectangles of a speckle frame, horizontal part first, then vertical. Bands are f rows
// (or columns) deep, one starting every f div 2 so neighbours overlap by half. Each part lists
// the union of its bands' solid parts as one rectangle, then for each band the cells
// i = n down to 1, cell i lying i cells beyond the solid part and kept when
// Random(i) <= (i <= NearCells ? 1 : 0). Cells 1 and 2 are therefore always kept.
[[nodiscard]] std::vector<TRect> SpeckleRects(int X, int Y, int W, int H, int verticalKind, int horizontalKind);

// The union of SpeckleRects.
[[nodiscard]] Region SpeckleRegion(int X, int Y, int W, int H, int verticalKind, int horizontalKind);

// The region of a speckle style at the frame's extents (X = DX, Y = DY).
[[nodiscard]] Region SpeckleEffectRegion(TShowStyle style, const EffectSizes& sizes, int progress);
