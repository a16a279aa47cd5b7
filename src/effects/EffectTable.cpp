// The effect table: style number -> display name and procedure.
//
// Where each family's procedures live (one family per file in this folder):
//   copy effects 1-57, all drawn by CopyEffect<Planner, N> (CopyEffects.h):
//     squeeze SqueezeEffects.cpp, slide SlideEffects.cpp, reveal RevealEffects.cpp,
//     zoom-in ZoomInEffects.cpp, split SplitEffects.cpp, unroll UnrollEffects.cpp,
//     build-up BuildUpEffects.cpp
//   region effects 58-117: curved CurvedEffects.cpp, circular CircularEffects.cpp,
//     bars BarEffects.cpp, criss-cross CrissCrossEffects.cpp, shred ShredEffects.cpp,
//     triangle TriangleEffects.cpp
//   effects 118-150: fade FadeEffects.cpp, pivot PivotEffects.cpp, speckle SpeckleEffects.cpp,
//     random squares RandomSquaresEffects.cpp, push PushEffects.cpp, blind BlindEffects.cpp,
//     rectangular shred RectangularShredEffects.cpp, sweep SweepEffects.cpp,
//     rectangles RectanglesEffects.cpp, rotation RotationEffects.cpp
// A row whose procedure is nullptr is pending: its family is not built yet.
//
// Names are the effects' display names character for character, misspellings included;
// 18 and 33, and 25 and 34, share a name.
#include "EffectTable.h"

#include "CopyEffects.h"
// Headers of the region effects (58-117) go here.

// Headers of the effects 118-150 go here.

constinit const TEffectTable EffectTable{{{
        // Copy effects.
        {"Expand from right", CopyEffect<SqueezePlan, 1>},  // 1 squeeze
        {"Expand from left", CopyEffect<SqueezePlan, 2>},  // 2 squeeze
        {"Slide in from right", CopyEffect<SlidePlan, 3>},  // 3 slide
        {"Slide in from left", CopyEffect<SlidePlan, 4>},  // 4 slide
        {"Reveal from left", CopyEffect<RevealPlan, 5>},  // 5 reveal
        {"Reveal from right", CopyEffect<RevealPlan, 6>},  // 6 reveal
        {"Expand in from right", CopyEffect<ZoomInPlan, 7>},  // 7 zoom-in
        {"Expand in from left", CopyEffect<ZoomInPlan, 8>},  // 8 zoom-in
        {"Expand in to middle", CopyEffect<ZoomInPlan, 9>},  // 9 zoom-in
        {"Expand out from middle", CopyEffect<SqueezePlan, 10>},  // 10 squeeze
        {"Reveal out from middle", CopyEffect<RevealPlan, 11>},  // 11 reveal
        {"Reveal in from sides", CopyEffect<SplitPlan, 12>},  // 12 split
        {"Expand in from sides", CopyEffect<SplitPlan, 13>},  // 13 split
        {"Unroll from left", CopyEffect<UnrollPlan, 14>},  // 14 unroll
        {"Unroll from right", CopyEffect<UnrollPlan, 15>},  // 15 unroll
        {"Build up from right", CopyEffect<BuildUpPlan, 16>},  // 16 build-up
        {"Build up from left", CopyEffect<BuildUpPlan, 17>},  // 17 build-up
        {"Expand from bottom", CopyEffect<SqueezePlan, 18>},  // 18 squeeze
        {"Expand from top", CopyEffect<SqueezePlan, 19>},  // 19 squeeze
        {"Slide in from bottom", CopyEffect<SlidePlan, 20>},  // 20 slide
        {"Slide in from top", CopyEffect<SlidePlan, 21>},  // 21 slide
        {"Reveal from top", CopyEffect<RevealPlan, 22>},  // 22 reveal
        {"Reveal from bottom", CopyEffect<RevealPlan, 23>},  // 23 reveal
        {"Expand in from bottom", CopyEffect<ZoomInPlan, 24>},  // 24 zoom-in
        {"Expand in from top", CopyEffect<ZoomInPlan, 25>},  // 25 zoom-in
        {"Expand in to middle (horiz)", CopyEffect<ZoomInPlan, 26>},  // 26 zoom-in
        {"Expand out from middle (horiz)", CopyEffect<SqueezePlan, 27>},  // 27 squeeze
        {"Reveal from middle (horiz)", CopyEffect<RevealPlan, 28>},  // 28 reveal
        {"Slide in from top / bottom", CopyEffect<SplitPlan, 29>},  // 29 split
        {"Expand in from top / bottom", CopyEffect<SplitPlan, 30>},  // 30 split
        {"Unroll from top", CopyEffect<UnrollPlan, 31>},  // 31 unroll
        {"Unroll from bottom", CopyEffect<UnrollPlan, 32>},  // 32 unroll
        {"Expand from bottom", CopyEffect<BuildUpPlan, 33>},  // 33 build-up
        {"Expand in from top", CopyEffect<BuildUpPlan, 34>},  // 34 build-up
        {"Expand from bottom right", CopyEffect<SqueezePlan, 35>},  // 35 squeeze
        {"Expand from top right", CopyEffect<SqueezePlan, 36>},  // 36 squeeze
        {"Expand from top left", CopyEffect<SqueezePlan, 37>},  // 37 squeeze
        {"Expand from bottom left", CopyEffect<SqueezePlan, 38>},  // 38 squeeze
        {"Slide in from bottom right", CopyEffect<SlidePlan, 39>},  // 39 slide
        {"Slide in from top right", CopyEffect<SlidePlan, 40>},  // 40 slide
        {"Slide in from top left", CopyEffect<SlidePlan, 41>},  // 41 slide
        {"Slide in from bottom left", CopyEffect<SlidePlan, 42>},  // 42 slide
        {"Reveal from top left", CopyEffect<RevealPlan, 43>},  // 43 reveal
        {"Reveal from bottom left", CopyEffect<RevealPlan, 44>},  // 44 reveal
        {"Reveal from bottom right", CopyEffect<RevealPlan, 45>},  // 45 reveal
        {"Reveal from top right", CopyEffect<RevealPlan, 46>},  // 46 reveal
        {"Appear and Contract to top left", CopyEffect<ZoomInPlan, 47>},  // 47 zoom-in
        {"Appear and Contract to bottom left", CopyEffect<ZoomInPlan, 48>},  // 48 zoom-in
        {"Appear and Contract to bottom right", CopyEffect<ZoomInPlan, 49>},  // 49 zoom-in
        {"Appear and Contract to top right", CopyEffect<ZoomInPlan, 50>},  // 50 zoom-in
        {"Appear and Contract to middle", CopyEffect<ZoomInPlan, 51>},  // 51 zoom-in
        {"Expand out from centre", CopyEffect<SqueezePlan, 52>},  // 52 squeeze
        {"Reveal out from centre", CopyEffect<RevealPlan, 53>},  // 53 reveal
        {"Reveal in to centre", CopyEffect<SplitPlan, 54>},  // 54 split
        {"Quarters Reveal in to middle", CopyEffect<SplitPlan, 55>},  // 55 split
        {"Quarters Expand to middle", CopyEffect<SplitPlan, 56>},  // 56 split
        {"Quarters Slide in to middle", CopyEffect<SplitPlan, 57>},  // 57 split
        // Region effects: curved, circular, bars, criss-cross, shred and triangle.
        {"Curved Reveal from left", nullptr},  // 58 curved
        {"Curved Reveal from right", nullptr},  // 59 curved
        {"Bars in from right", nullptr},  // 60 bars
        {"Bars in from left", nullptr},  // 61 bars
        {"Bars left then right", nullptr},  // 62 bars
        {"Bars right then left", nullptr},  // 63 bars
        {"Bars from both sides", nullptr},  // 64 bars
        {"Uneven shred from right", nullptr},  // 65 shred
        {"Uneven shred from left", nullptr},  // 66 shred
        {"Uneven shred out from middle (horiz)", nullptr},  // 67 shred
        {"Uneven shred in to middle (horiz)", nullptr},  // 68 shred
        {"Curved Reveal from top", nullptr},  // 69 curved
        {"Curved Reveal from bottom", nullptr},  // 70 curved
        {"Bars from bottom", nullptr},  // 71 bars
        {"Bars from top", nullptr},  // 72 bars
        {"Bars top then bottom", nullptr},  // 73 bars
        {"Bars bottom then top", nullptr},  // 74 bars
        {"Bars from top and bottom", nullptr},  // 75 bars
        {"Unven shred from bottom", nullptr},  // 76 shred
        {"Uneven shred from top", nullptr},  // 77 shred
        {"Uneven shred from horizon", nullptr},  // 78 shred
        {"Uneven shred in to horizon", nullptr},  // 79 shred
        {"Curved reveal from top left", nullptr},  // 80 curved
        {"Curved reveal from top right", nullptr},  // 81 curved
        {"Curved reveal from bottom left", nullptr},  // 82 curved
        {"Curved reveal from bottom right", nullptr},  // 83 curved
        {"Circular reveal from centre", nullptr},  // 84 circular
        {"Circular reveal to centre", nullptr},  // 85 circular
        {"Criss Cross reveal from bottom right", nullptr},  // 86 criss-cross
        {"Criss Cross reveal from top right", nullptr},  // 87 criss-cross
        {"Criss Cross reveal from bottom left", nullptr},  // 88 criss-cross
        {"Criss Cross reveal from top left", nullptr},  // 89 criss-cross
        {"Criss Cross reveal bounce from top left", nullptr},  // 90 criss-cross
        {"Criss Cross reveal bounce from bottom left", nullptr},  // 91 criss-cross
        {"Criss Cross reveal bounce from top right", nullptr},  // 92 criss-cross
        {"Criss Cross reveal bounce from bottom right", nullptr},  // 93 criss-cross
        {"Criss Cross reveal from right top and bottom", nullptr},  // 94 criss-cross
        {"Criss Cross reveal from left top and bottom", nullptr},  // 95 criss-cross
        {"Criss Cross reveal from left right and bottom", nullptr},  // 96 criss-cross
        {"Criss Cross reveal from left right and top", nullptr},  // 97 criss-cross
        {"Criss Cross reveal from top left right and bottom", nullptr},  // 98 criss-cross
        {"Criss Cross reveal from bottom left top right", nullptr},  // 99 criss-cross
        {"Uneven shred from bottom and right", nullptr},  // 100 shred
        {"Uneven shred from top and right", nullptr},  // 101 shred
        {"Uneven shred from bottom and left", nullptr},  // 102 shred
        {"Uneven shred from top and left", nullptr},  // 103 shred
        {"Uneven shred from horiz and right", nullptr},  // 104 shred
        {"Uneven shred from horiz and left", nullptr},  // 105 shred
        {"Uneven shred from bottom and vert middle", nullptr},  // 106 shred
        {"Uneven shred from top and vert middle", nullptr},  // 107 shred
        {"Uneven shred from centre", nullptr},  // 108 shred
        {"Uneven shred to centre", nullptr},  // 109 shred
        {"Reveal diagonal from top left", nullptr},  // 110 triangle
        {"Reveal diagonal from top right", nullptr},  // 111 triangle
        {"Reveal diagonal from bottom left", nullptr},  // 112 triangle
        {"Reveal diagonal from bottom right", nullptr},  // 113 triangle
        {"Diagonal sweep from top left bottom right anticlockwise", nullptr},  // 114 triangle
        {"Diagonal sweep from top left bottom right clockwise", nullptr},  // 115 triangle
        {"Starburst clockwise from center", nullptr},  // 116 triangle
        {"Triangular shred to top left", nullptr},  // 117 triangle
        // Fade, pivot, speckle, random squares, push, blind, rectangular shred, sweep,
        // rectangles and rotation.
        {"Fade", nullptr},  // 118 fade
        {"Pivot from top left", nullptr},  // 119 pivot
        {"Pivot from bottom left", nullptr},  // 120 pivot
        {"Pivot from top right", nullptr},  // 121 pivot
        {"Pivot from bottom right", nullptr},  // 122 pivot
        {"Speckle appear from right", nullptr},  // 123 speckle
        {"Speckle appear from left", nullptr},  // 124 speckle
        {"Speckle appear from bottom", nullptr},  // 125 speckle
        {"Speckle appear from top", nullptr},  // 126 speckle
        {"Random squares appear", nullptr},  // 127 random squares
        {"Push right", nullptr},  // 128 push
        {"Push left", nullptr},  // 129 push
        {"Push and squeeze right", nullptr},  // 130 push
        {"Push and squeeze left", nullptr},  // 131 push
        {"Push down", nullptr},  // 132 push
        {"Push up", nullptr},  // 133 push
        {"Push and sqeeze down", nullptr},  // 134 push
        {"Push and sqeeze up", nullptr},  // 135 push
        {"Blind vertically", nullptr},  // 136 blind
        {"Blind horizontally", nullptr},  // 137 blind
        {"Uneven blind from left", nullptr},  // 138 blind
        {"Uneven blind from right", nullptr},  // 139 blind
        {"Uneven blind from top", nullptr},  // 140 blind
        {"Uneven blind from bottom", nullptr},  // 141 blind
        {"Rectangular shred", nullptr},  // 142 rectangular shred
        {"Sweep clockwise", nullptr},  // 143 sweep
        {"Sweep anticlockwise", nullptr},  // 144 sweep
        {"Rectangles apear from left and disapear to right", nullptr},  // 145 rectangles
        {"Rectangles apear from right and disapear to left", nullptr},  // 146 rectangles
        {"Rectangles apear from up and disapear to bottom", nullptr},  // 147 rectangles
        {"Rectangles apear from bottom and disapear to up", nullptr},  // 148 rectangles
        {"Rotational rectangle", nullptr},  // 149 rotation
        {"Rotational star", nullptr},  // 150 rotation
}}};

bool IsEffectImplemented(int style) {
    return style >= 1 && style <= kEffectCount && EffectTable[style].Proc != nullptr;
}
