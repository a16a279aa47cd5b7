#pragma once
// Fade (style 118): every frame is a per-byte mix of the old image and the new picture.
#include "EffectContract.h"

// Every byte of `Screen` becomes (Screen byte * (100 - p)) div 100 + (Picture byte * p) div 100,
// the two quotients taken separately and then added, so a mix may come out one below the
// exact mean (old 201 and new 99 at p = 50 give 149). p is a percentage, 0..100 (values
// outside are clamped); only the rows and columns both bitmaps have are mixed.
void BlendImages(Bitmap& Screen, const Bitmap& Picture, int p);

// Style 118: BlendImages with the progress.
void FadeEffect(Bitmap& Screen, const Bitmap& Picture, const TRect& R, int Step, int Progress);
// Its frame mixed straight from the old image (TEffectCompose).
// A fade changes every pixel, whatever was stale.
TRect FadeCompose(Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture, const TRect& R, int Step, int Progress,
                  const TRect& Stale);
