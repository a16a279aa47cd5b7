#pragma once
// The procedure shared by the region effects of styles 123-150: the family's region builder
// turns the frame's sizes and progress into a region, and RevealRegion draws the new picture
// through it. Builders are pure apart from the random families, so tests check regions
// without pixels.
#include "EffectContract.h"

using RegionBuilderProc = Region (*)(TShowStyle style, const EffectSizes& sizes, int progress);

template <RegionBuilderProc Builder, TShowStyle Style>
void RevealRegionEffect(Bitmap& Screen, const Bitmap& Picture, const TRect& R, int Step, int Progress) {
    RevealRegion(Screen, Picture, Builder(Style, CalcEffectSizes(R, Step, Progress), Progress));
}

template <RegionBuilderProc Builder, TShowStyle Style>
TRect RevealRegionCompose(Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture, const TRect& R, int Step,
                          int Progress, const TRect& Stale) {
    return ComposeThroughRegion(Screen, Old, Picture, Builder(Style, CalcEffectSizes(R, Step, Progress), Progress),
                                Stale);
}

// The effect table's row of an effect drawn through a region built with the progress.
template <RegionBuilderProc Builder, TShowStyle Style>
constexpr TEffect RevealRegionEntry(const char* name) {
    return {name, RevealRegionEffect<Builder, Style>, RevealRegionCompose<Builder, Style>};
}
