// The effect table: style number -> display name and procedure.
//
// Where each family's procedures live (one family per file in this folder):
//   copy effects 1-57, all drawn by CopyEffect<Planner, N> (rows: CopyEntry, CopyEffects.h):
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
        CopyEntry<SqueezePlan, 1>("Expand from right"),  // 1 squeeze
        CopyEntry<SqueezePlan, 2>("Expand from left"),  // 2 squeeze
        CopyEntry<SlidePlan, 3>("Slide in from right"),  // 3 slide
        CopyEntry<SlidePlan, 4>("Slide in from left"),  // 4 slide
        CopyEntry<RevealPlan, 5>("Reveal from left"),  // 5 reveal
        CopyEntry<RevealPlan, 6>("Reveal from right"),  // 6 reveal
        CopyEntry<ZoomInPlan, 7>("Expand in from right"),  // 7 zoom-in
        CopyEntry<ZoomInPlan, 8>("Expand in from left"),  // 8 zoom-in
        CopyEntry<ZoomInPlan, 9>("Expand in to middle"),  // 9 zoom-in
        CopyEntry<SqueezePlan, 10>("Expand out from middle"),  // 10 squeeze
        CopyEntry<RevealPlan, 11>("Reveal out from middle"),  // 11 reveal
        CopyEntry<SplitPlan, 12>("Reveal in from sides"),  // 12 split
        CopyEntry<SplitPlan, 13>("Expand in from sides"),  // 13 split
        CopyEntry<UnrollPlan, 14>("Unroll from left"),  // 14 unroll
        CopyEntry<UnrollPlan, 15>("Unroll from right"),  // 15 unroll
        CopyEntry<BuildUpPlan, 16>("Build up from right"),  // 16 build-up
        CopyEntry<BuildUpPlan, 17>("Build up from left"),  // 17 build-up
        CopyEntry<SqueezePlan, 18>("Expand from bottom"),  // 18 squeeze
        CopyEntry<SqueezePlan, 19>("Expand from top"),  // 19 squeeze
        CopyEntry<SlidePlan, 20>("Slide in from bottom"),  // 20 slide
        CopyEntry<SlidePlan, 21>("Slide in from top"),  // 21 slide
        CopyEntry<RevealPlan, 22>("Reveal from top"),  // 22 reveal
        CopyEntry<RevealPlan, 23>("Reveal from bottom"),  // 23 reveal
        CopyEntry<ZoomInPlan, 24>("Expand in from bottom"),  // 24 zoom-in
        CopyEntry<ZoomInPlan, 25>("Expand in from top"),  // 25 zoom-in
        CopyEntry<ZoomInPlan, 26>("Expand in to middle (horiz)"),  // 26 zoom-in
        CopyEntry<SqueezePlan, 27>("Expand out from middle (horiz)"),  // 27 squeeze
        CopyEntry<RevealPlan, 28>("Reveal from middle (horiz)"),  // 28 reveal
        CopyEntry<SplitPlan, 29>("Slide in from top / bottom"),  // 29 split
        CopyEntry<SplitPlan, 30>("Expand in from top / bottom"),  // 30 split
        CopyEntry<UnrollPlan, 31>("Unroll from top"),  // 31 unroll
        CopyEntry<UnrollPlan, 32>("Unroll from bottom"),  // 32 unroll
        CopyEntry<BuildUpPlan, 33>("Expand from bottom"),  // 33 build-up
        CopyEntry<BuildUpPlan, 34>("Expand in from top"),  // 34 build-up
        CopyEntry<SqueezePlan, 35>("Expand from bottom right"),  // 35 squeeze
        CopyEntry<SqueezePlan, 36>("Expand from top right"),  // 36 squeeze
        CopyEntry<SqueezePlan, 37>("Expand from top left"),  // 37 squeeze
        CopyEntry<SqueezePlan, 38>("Expand from bottom left"),  // 38 squeeze
        CopyEntry<SlidePlan, 39>("Slide in from bottom right"),  // 39 slide
        CopyEntry<SlidePlan, 40>("Slide in from top right"),  // 40 slide
        CopyEntry<SlidePlan, 41>("Slide in from top left"),  // 41 slide
        CopyEntry<SlidePlan, 42>("Slide in from bottom left"),  // 42 slide
        CopyEntry<RevealPlan, 43>("Reveal from top left"),  // 43 reveal
        CopyEntry<RevealPlan, 44>("Reveal from bottom left"),  // 44 reveal
        CopyEntry<RevealPlan, 45>("Reveal from bottom right"),  // 45 reveal
        CopyEntry<RevealPlan, 46>("Reveal from top right"),  // 46 reveal
        CopyEntry<ZoomInPlan, 47>("Appear and Contract to top left"),  // 47 zoom-in
        CopyEntry<ZoomInPlan, 48>("Appear and Contract to bottom left"),  // 48 zoom-in
        CopyEntry<ZoomInPlan, 49>("Appear and Contract to bottom right"),  // 49 zoom-in
        CopyEntry<ZoomInPlan, 50>("Appear and Contract to top right"),  // 50 zoom-in
        CopyEntry<ZoomInPlan, 51>("Appear and Contract to middle"),  // 51 zoom-in
        CopyEntry<SqueezePlan, 52>("Expand out from centre"),  // 52 squeeze
        CopyEntry<RevealPlan, 53>("Reveal out from centre"),  // 53 reveal
        CopyEntry<SplitPlan, 54>("Reveal in to centre"),  // 54 split
        CopyEntry<SplitPlan, 55>("Quarters Reveal in to middle"),  // 55 split
        CopyEntry<SplitPlan, 56>("Quarters Expand to middle"),  // 56 split
        CopyEntry<SplitPlan, 57>("Quarters Slide in to middle"),  // 57 split
        // Region effects: curved, circular, bars, criss-cross, shred and triangle.
        RegionEntry<CurvedRegion, 58>("Curved Reveal from left"),  // 58 curved
        RegionEntry<CurvedRegion, 59>("Curved Reveal from right"),  // 59 curved
        RegionEntry<BarRegion, 60>("Bars in from right"),  // 60 bars
        RegionEntry<BarRegion, 61>("Bars in from left"),  // 61 bars
        RegionEntry<BarRegion, 62>("Bars left then right"),  // 62 bars
        RegionEntry<BarRegion, 63>("Bars right then left"),  // 63 bars
        RegionEntry<BarRegion, 64>("Bars from both sides"),  // 64 bars
        RegionEntry<ShredEffectRegion, 65>("Uneven shred from right"),  // 65 shred
        RegionEntry<ShredEffectRegion, 66>("Uneven shred from left"),  // 66 shred
        RegionEntry<ShredEffectRegion, 67>("Uneven shred out from middle (horiz)"),  // 67 shred
        RegionEntry<ShredEffectRegion, 68>("Uneven shred in to middle (horiz)"),  // 68 shred
        RegionEntry<CurvedRegion, 69>("Curved Reveal from top"),  // 69 curved
        RegionEntry<CurvedRegion, 70>("Curved Reveal from bottom"),  // 70 curved
        RegionEntry<BarRegion, 71>("Bars from bottom"),  // 71 bars
        RegionEntry<BarRegion, 72>("Bars from top"),  // 72 bars
        RegionEntry<BarRegion, 73>("Bars top then bottom"),  // 73 bars
        RegionEntry<BarRegion, 74>("Bars bottom then top"),  // 74 bars
        RegionEntry<BarRegion, 75>("Bars from top and bottom"),  // 75 bars
        RegionEntry<ShredEffectRegion, 76>("Unven shred from bottom"),  // 76 shred
        RegionEntry<ShredEffectRegion, 77>("Uneven shred from top"),  // 77 shred
        RegionEntry<ShredEffectRegion, 78>("Uneven shred from horizon"),  // 78 shred
        RegionEntry<ShredEffectRegion, 79>("Uneven shred in to horizon"),  // 79 shred
        RegionEntry<CurvedRegion, 80>("Curved reveal from top left"),  // 80 curved
        RegionEntry<CurvedRegion, 81>("Curved reveal from top right"),  // 81 curved
        RegionEntry<CurvedRegion, 82>("Curved reveal from bottom left"),  // 82 curved
        RegionEntry<CurvedRegion, 83>("Curved reveal from bottom right"),  // 83 curved
        RegionEntry<CircularRegion, 84>("Circular reveal from centre"),  // 84 circular
        RegionEntry<CircularRegion, 85>("Circular reveal to centre"),  // 85 circular
        RegionEntry<CrissCrossRegion, 86>("Criss Cross reveal from bottom right"),  // 86 criss-cross
        RegionEntry<CrissCrossRegion, 87>("Criss Cross reveal from top right"),  // 87 criss-cross
        RegionEntry<CrissCrossRegion, 88>("Criss Cross reveal from bottom left"),  // 88 criss-cross
        RegionEntry<CrissCrossRegion, 89>("Criss Cross reveal from top left"),  // 89 criss-cross
        RegionEntry<CrissCrossRegion, 90>("Criss Cross reveal bounce from top left"),  // 90 criss-cross
        RegionEntry<CrissCrossRegion, 91>("Criss Cross reveal bounce from bottom left"),  // 91 criss-cross
        RegionEntry<CrissCrossRegion, 92>("Criss Cross reveal bounce from top right"),  // 92 criss-cross
        RegionEntry<CrissCrossRegion, 93>("Criss Cross reveal bounce from bottom right"),  // 93 criss-cross
        RegionEntry<CrissCrossRegion, 94>("Criss Cross reveal from right top and bottom"),  // 94 criss-cross
        RegionEntry<CrissCrossRegion, 95>("Criss Cross reveal from left top and bottom"),  // 95 criss-cross
        RegionEntry<CrissCrossRegion, 96>("Criss Cross reveal from left right and bottom"),  // 96 criss-cross
        RegionEntry<CrissCrossRegion, 97>("Criss Cross reveal from left right and top"),  // 97 criss-cross
        RegionEntry<CrissCrossRegion, 98>("Criss Cross reveal from top left right and bottom"),  // 98 criss-cross
        RegionEntry<CrissCrossRegion, 99>("Criss Cross reveal from bottom left top right"),  // 99 criss-cross
        RegionEntry<ShredEffectRegion, 100>("Uneven shred from bottom and right"),  // 100 shred
        RegionEntry<ShredEffectRegion, 101>("Uneven shred from top and right"),  // 101 shred
        RegionEntry<ShredEffectRegion, 102>("Uneven shred from bottom and left"),  // 102 shred
        RegionEntry<ShredEffectRegion, 103>("Uneven shred from top and left"),  // 103 shred
        RegionEntry<ShredEffectRegion, 104>("Uneven shred from horiz and right"),  // 104 shred
        RegionEntry<ShredEffectRegion, 105>("Uneven shred from horiz and left"),  // 105 shred
        RegionEntry<ShredEffectRegion, 106>("Uneven shred from bottom and vert middle"),  // 106 shred
        RegionEntry<ShredEffectRegion, 107>("Uneven shred from top and vert middle"),  // 107 shred
        RegionEntry<ShredEffectRegion, 108>("Uneven shred from centre"),  // 108 shred
        RegionEntry<ShredEffectRegion, 109>("Uneven shred to centre"),  // 109 shred
        RegionEntry<TriangleEffectRegion, 110>("Reveal diagonal from top left"),  // 110 triangle
        RegionEntry<TriangleEffectRegion, 111>("Reveal diagonal from top right"),  // 111 triangle
        RegionEntry<TriangleEffectRegion, 112>("Reveal diagonal from bottom left"),  // 112 triangle
        RegionEntry<TriangleEffectRegion, 113>("Reveal diagonal from bottom right"),  // 113 triangle
        RegionEntry<TriangleEffectRegion, 114>("Diagonal sweep from top left bottom right anticlockwise"),  // 114 triangle
        RegionEntry<TriangleEffectRegion, 115>("Diagonal sweep from top left bottom right clockwise"),  // 115 triangle
        RegionEntry<TriangleEffectRegion, 116>("Starburst clockwise from center"),  // 116 triangle
        RegionEntry<TriangleEffectRegion, 117>("Triangular shred to top left"),  // 117 triangle
        // Fade, pivot, speckle, random squares, push, blind, rectangular shred, sweep,
        // rectangles and rotation.
        {"Fade", FadeEffect, FadeCompose},  // 118 fade
        {"Pivot from top left", PivotEffect<119>},  // 119 pivot
        {"Pivot from bottom left", PivotEffect<120>},  // 120 pivot
        {"Pivot from top right", PivotEffect<121>},  // 121 pivot
        {"Pivot from bottom right", PivotEffect<122>},  // 122 pivot
        RevealRegionEntry<SpeckleEffectRegion, 123>("Speckle appear from right"),  // 123 speckle
        RevealRegionEntry<SpeckleEffectRegion, 124>("Speckle appear from left"),  // 124 speckle
        RevealRegionEntry<SpeckleEffectRegion, 125>("Speckle appear from bottom"),  // 125 speckle
        RevealRegionEntry<SpeckleEffectRegion, 126>("Speckle appear from top"),  // 126 speckle
        RevealRegionEntry<RandomSquaresEffectRegion, 127>("Random squares appear"),  // 127 random squares
        PushEntry<128>("Push right"),  // 128 push
        PushEntry<129>("Push left"),  // 129 push
        PushEntry<130>("Push and squeeze right"),  // 130 push
        PushEntry<131>("Push and squeeze left"),  // 131 push
        PushEntry<132>("Push down"),  // 132 push
        PushEntry<133>("Push up"),  // 133 push
        PushEntry<134>("Push and sqeeze down"),  // 134 push
        PushEntry<135>("Push and sqeeze up"),  // 135 push
        RevealRegionEntry<BlindRegion, 136>("Blind vertically"),  // 136 blind
        RevealRegionEntry<BlindRegion, 137>("Blind horizontally"),  // 137 blind
        RevealRegionEntry<BlindRegion, 138>("Uneven blind from left"),  // 138 blind
        RevealRegionEntry<BlindRegion, 139>("Uneven blind from right"),  // 139 blind
        RevealRegionEntry<BlindRegion, 140>("Uneven blind from top"),  // 140 blind
        RevealRegionEntry<BlindRegion, 141>("Uneven blind from bottom"),  // 141 blind
        RevealRegionEntry<RectangularShredRegion, 142>("Rectangular shred"),  // 142 rectangular shred
        RevealRegionEntry<SweepRegion, 143>("Sweep clockwise"),  // 143 sweep
        RevealRegionEntry<SweepRegion, 144>("Sweep anticlockwise"),  // 144 sweep
        RevealRegionEntry<RectanglesRegion, 145>("Rectangles apear from left and disapear to right"),  // 145 rectangles
        RevealRegionEntry<RectanglesRegion, 146>("Rectangles apear from right and disapear to left"),  // 146 rectangles
        RevealRegionEntry<RectanglesRegion, 147>("Rectangles apear from up and disapear to bottom"),  // 147 rectangles
        RevealRegionEntry<RectanglesRegion, 148>("Rectangles apear from bottom and disapear to up"),  // 148 rectangles
        RevealRegionEntry<RotationRegion, 149>("Rotational rectangle"),  // 149 rotation
        RevealRegionEntry<RotationRegion, 150>("Rotational star"),  // 150 rotation
}}};

bool IsEffectImplemented(int style) {
    return style >= 1 && style <= kEffectCount && EffectTable[style].Proc != nullptr;
}
