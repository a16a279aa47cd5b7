#pragma once
// One frame of a transition, composed by the display control itself (on a headless host), so
// that what the tool shows is what the show shows.
#include "EffectTable.h"

// Fills `frame` with the frame of `style` at `progress` (0..100): the old image at 0, the new
// picture at 100, and in between the old image with the effect drawn over it. Both pictures
// must have the same size. Returns false, leaving the old image, when `style` is not 1..150.
[[nodiscard]] bool ComposeEffectFrame(Bitmap& frame, const Bitmap& oldImage, const Bitmap& newPicture, int style,
                                      int step, int progress);
