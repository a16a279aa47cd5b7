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
// Names are the effects' display names character for character, misspellings included;
// 18 and 33, and 25 and 34, share a name.
#include "EffectTable.h"

#include "CopyEffects.h"
#include "RegionEffects.h"
#include "BlindEffects.h"
#include "FadeEffects.h"
#include "PivotEffects.h"
#include "PushEffects.h"
#include "RandomSquaresEffects.h"
#include "RectanglesEffects.h"
#include "RectangularShredEffects.h"
#include "RevealRegionEffect.h"
#include "RotationEffects.h"
#include "SpeckleEffects.h"
#include "SweepEffects.h"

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
        {"Curved Reveal from left", RegionEffect<CurvedRegion, 58>},  // 58 curved
        {"Curved Reveal from right", RegionEffect<CurvedRegion, 59>},  // 59 curved
        {"Bars in from right", RegionEffect<BarRegion, 60>},  // 60 bars
        {"Bars in from left", RegionEffect<BarRegion, 61>},  // 61 bars
        {"Bars left then right", RegionEffect<BarRegion, 62>},  // 62 bars
        {"Bars right then left", RegionEffect<BarRegion, 63>},  // 63 bars
        {"Bars from both sides", RegionEffect<BarRegion, 64>},  // 64 bars
        {"Uneven shred from right", RegionEffect<ShredEffectRegion, 65>},  // 65 shred
        {"Uneven shred from left", RegionEffect<ShredEffectRegion, 66>},  // 66 shred
        {"Uneven shred out from middle (horiz)", RegionEffect<ShredEffectRegion, 67>},  // 67 shred
        {"Uneven shred in to middle (horiz)", RegionEffect<ShredEffectRegion, 68>},  // 68 shred
        {"Curved Reveal from top", RegionEffect<CurvedRegion, 69>},  // 69 curved
        {"Curved Reveal from bottom", RegionEffect<CurvedRegion, 70>},  // 70 curved
        {"Bars from bottom", RegionEffect<BarRegion, 71>},  // 71 bars
        {"Bars from top", RegionEffect<BarRegion, 72>},  // 72 bars
        {"Bars top then bottom", RegionEffect<BarRegion, 73>},  // 73 bars
        {"Bars bottom then top", RegionEffect<BarRegion, 74>},  // 74 bars
        {"Bars from top and bottom", RegionEffect<BarRegion, 75>},  // 75 bars
        {"Unven shred from bottom", RegionEffect<ShredEffectRegion, 76>},  // 76 shred
        {"Uneven shred from top", RegionEffect<ShredEffectRegion, 77>},  // 77 shred
        {"Uneven shred from horizon", RegionEffect<ShredEffectRegion, 78>},  // 78 shred
        {"Uneven shred in to horizon", RegionEffect<ShredEffectRegion, 79>},  // 79 shred
        {"Curved reveal from top left", RegionEffect<CurvedRegion, 80>},  // 80 curved
        {"Curved reveal from top right", RegionEffect<CurvedRegion, 81>},  // 81 curved
        {"Curved reveal from bottom left", RegionEffect<CurvedRegion, 82>},  // 82 curved
        {"Curved reveal from bottom right", RegionEffect<CurvedRegion, 83>},  // 83 curved
        {"Circular reveal from centre", RegionEffect<CircularRegion, 84>},  // 84 circular
        {"Circular reveal to centre", RegionEffect<CircularRegion, 85>},  // 85 circular
        {"Criss Cross reveal from bottom right", RegionEffect<CrissCrossRegion, 86>},  // 86 criss-cross
        {"Criss Cross reveal from top right", RegionEffect<CrissCrossRegion, 87>},  // 87 criss-cross
        {"Criss Cross reveal from bottom left", RegionEffect<CrissCrossRegion, 88>},  // 88 criss-cross
        {"Criss Cross reveal from top left", RegionEffect<CrissCrossRegion, 89>},  // 89 criss-cross
        {"Criss Cross reveal bounce from top left", RegionEffect<CrissCrossRegion, 90>},  // 90 criss-cross
        {"Criss Cross reveal bounce from bottom left", RegionEffect<CrissCrossRegion, 91>},  // 91 criss-cross
        {"Criss Cross reveal bounce from top right", RegionEffect<CrissCrossRegion, 92>},  // 92 criss-cross
        {"Criss Cross reveal bounce from bottom right", RegionEffect<CrissCrossRegion, 93>},  // 93 criss-cross
        {"Criss Cross reveal from right top and bottom", RegionEffect<CrissCrossRegion, 94>},  // 94 criss-cross
        {"Criss Cross reveal from left top and bottom", RegionEffect<CrissCrossRegion, 95>},  // 95 criss-cross
        {"Criss Cross reveal from left right and bottom", RegionEffect<CrissCrossRegion, 96>},  // 96 criss-cross
        {"Criss Cross reveal from left right and top", RegionEffect<CrissCrossRegion, 97>},  // 97 criss-cross
        {"Criss Cross reveal from top left right and bottom", RegionEffect<CrissCrossRegion, 98>},  // 98 criss-cross
        {"Criss Cross reveal from bottom left top right", RegionEffect<CrissCrossRegion, 99>},  // 99 criss-cross
        {"Uneven shred from bottom and right", RegionEffect<ShredEffectRegion, 100>},  // 100 shred
        {"Uneven shred from top and right", RegionEffect<ShredEffectRegion, 101>},  // 101 shred
        {"Uneven shred from bottom and left", RegionEffect<ShredEffectRegion, 102>},  // 102 shred
        {"Uneven shred from top and left", RegionEffect<ShredEffectRegion, 103>},  // 103 shred
        {"Uneven shred from horiz and right", RegionEffect<ShredEffectRegion, 104>},  // 104 shred
        {"Uneven shred from horiz and left", RegionEffect<ShredEffectRegion, 105>},  // 105 shred
        {"Uneven shred from bottom and vert middle", RegionEffect<ShredEffectRegion, 106>},  // 106 shred
        {"Uneven shred from top and vert middle", RegionEffect<ShredEffectRegion, 107>},  // 107 shred
        {"Uneven shred from centre", RegionEffect<ShredEffectRegion, 108>},  // 108 shred
        {"Uneven shred to centre", RegionEffect<ShredEffectRegion, 109>},  // 109 shred
        {"Reveal diagonal from top left", RegionEffect<TriangleEffectRegion, 110>},  // 110 triangle
        {"Reveal diagonal from top right", RegionEffect<TriangleEffectRegion, 111>},  // 111 triangle
        {"Reveal diagonal from bottom left", RegionEffect<TriangleEffectRegion, 112>},  // 112 triangle
        {"Reveal diagonal from bottom right", RegionEffect<TriangleEffectRegion, 113>},  // 113 triangle
        {"Diagonal sweep from top left bottom right anticlockwise", RegionEffect<TriangleEffectRegion, 114>},  // 114 triangle
        {"Diagonal sweep from top left bottom right clockwise", RegionEffect<TriangleEffectRegion, 115>},  // 115 triangle
        {"Starburst clockwise from center", RegionEffect<TriangleEffectRegion, 116>},  // 116 triangle
        {"Triangular shred to top left", RegionEffect<TriangleEffectRegion, 117>},  // 117 triangle
        // Fade, pivot, speckle, random squares, push, blind, rectangular shred, sweep,
        // rectangles and rotation.
        {"Fade", FadeEffect},  // 118 fade
        {"Pivot from top left", PivotEffect<119>},  // 119 pivot
        {"Pivot from bottom left", PivotEffect<120>},  // 120 pivot
        {"Pivot from top right", PivotEffect<121>},  // 121 pivot
        {"Pivot from bottom right", PivotEffect<122>},  // 122 pivot
        {"Speckle appear from right", RevealRegionEffect<SpeckleEffectRegion, 123>},  // 123 speckle
        {"Speckle appear from left", RevealRegionEffect<SpeckleEffectRegion, 124>},  // 124 speckle
        {"Speckle appear from bottom", RevealRegionEffect<SpeckleEffectRegion, 125>},  // 125 speckle
        {"Speckle appear from top", RevealRegionEffect<SpeckleEffectRegion, 126>},  // 126 speckle
        {"Random squares appear", RevealRegionEffect<RandomSquaresEffectRegion, 127>},  // 127 random squares
        {"Push right", PushEffect<128>},  // 128 push
        {"Push left", PushEffect<129>},  // 129 push
        {"Push and squeeze right", PushEffect<130>},  // 130 push
        {"Push and squeeze left", PushEffect<131>},  // 131 push
        {"Push down", PushEffect<132>},  // 132 push
        {"Push up", PushEffect<133>},  // 133 push
        {"Push and sqeeze down", PushEffect<134>},  // 134 push
        {"Push and sqeeze up", PushEffect<135>},  // 135 push
        {"Blind vertically", RevealRegionEffect<BlindRegion, 136>},  // 136 blind
        {"Blind horizontally", RevealRegionEffect<BlindRegion, 137>},  // 137 blind
        {"Uneven blind from left", RevealRegionEffect<BlindRegion, 138>},  // 138 blind
        {"Uneven blind from right", RevealRegionEffect<BlindRegion, 139>},  // 139 blind
        {"Uneven blind from top", RevealRegionEffect<BlindRegion, 140>},  // 140 blind
        {"Uneven blind from bottom", RevealRegionEffect<BlindRegion, 141>},  // 141 blind
        {"Rectangular shred", RevealRegionEffect<RectangularShredRegion, 142>},  // 142 rectangular shred
        {"Sweep clockwise", RevealRegionEffect<SweepRegion, 143>},  // 143 sweep
        {"Sweep anticlockwise", RevealRegionEffect<SweepRegion, 144>},  // 144 sweep
        {"Rectangles apear from left and disapear to right", RevealRegionEffect<RectanglesRegion, 145>},  // 145 rectangles
        {"Rectangles apear from right and disapear to left", RevealRegionEffect<RectanglesRegion, 146>},  // 146 rectangles
        {"Rectangles apear from up and disapear to bottom", RevealRegionEffect<RectanglesRegion, 147>},  // 147 rectangles
        {"Rectangles apear from bottom and disapear to up", RevealRegionEffect<RectanglesRegion, 148>},  // 148 rectangles
        {"Rotational rectangle", RevealRegionEffect<RotationRegion, 149>},  // 149 rotation
        {"Rotational star", RevealRegionEffect<RotationRegion, 150>},  // 150 rotation
}}};

bool IsEffectImplemented(int style) {
    return style >= 1 && style <= kEffectCount && EffectTable[style].Proc != nullptr;
}
