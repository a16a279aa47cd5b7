/*
 * Turns a frame's rectangle, step and progress into the extents every effect starts from, and
 * composes frames from the old image. ComposeEffectFrame uses an effect's Compose when it has one;
 * otherwise it restores `Old` over `Stale` and runs Proc. Region effects compose through
 * ComposeThroughRegion instead.
 */
#include "EffectContract.h"

#include "BitmapCopy.h"
#include "IntMath.h"

EffectSizes CalcEffectSizes(const TRect& R, int Step, int Progress) {
    EffectSizes s;
    s.W = RectWidth(R);
    s.H = RectHeight(R);
    if (s.W <= 0 || s.H <= 0) return {};  // no picture: nothing grows, and no division by 0
    // The longer side scales with Progress and the shorter one follows it: W=200, H=100,
    // Progress=50, Step=9 gives DX=100, DY=50, StepExtent=20.
    if (s.W >= s.H) {
        s.DX = MulDiv(s.W, Progress, 100);
        s.DY = MulDiv(s.DX, s.H, s.W);
        s.StepExtent = MulDiv(s.W, Step, 90);
    } else {
        s.DY = MulDiv(s.H, Progress, 100);
        s.DX = MulDiv(s.DY, s.W, s.H);
        s.StepExtent = MulDiv(s.H, Step, 90);
    }
    return s;
}

void RevealRegion(Bitmap& Screen, const Bitmap& Picture, Region region) {
    DrawThroughRegion(Screen, Picture, region);
}

TRect ComposeEffectFrame(const TEffect& effect, Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture,
                         const TRect& R, int Step, int Progress, const TRect& Stale) {
    if (effect.Compose) return effect.Compose(Screen, Old, Picture, R, Step, Progress, Stale);
    // Restoring `Stale` alone is enough, since `Screen` already equals `Old` outside it.
    CopyRect(Screen, Stale, Old, Stale);
    effect.Proc(Screen, Picture, R, Step, Progress);
    return IntersectRects(R, Screen.Bounds());
}

TRect ComposeThroughRegion(Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture, const Region& region,
                           const TRect& Stale) {
    const TRect drawn = IntersectRects(region.Bounds(), IntersectRects(Screen.Bounds(), Picture.Bounds()));
    // Writing over `Stale` as well puts `Old` back where an earlier frame drew and this one does
    // not.
    DrawThroughRegionOver(Screen, Picture, Old, region, BoundingUnion(Stale, drawn));
    return drawn;
}
