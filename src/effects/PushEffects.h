#pragma once
// Push (styles 128-135): the old image moves aside (or is squeezed into the remaining space)
// while the new picture enters from the opposite edge.
#include "BitmapCopy.h"
#include "EffectContract.h"

// The two copies of one push frame, in drawing order: first the old image from the frame
// itself (read as it stood before the copy), then the entering part of the new picture.
struct PushCopies {
    TRect OldDest;
    TRect OldSource;  // on the frame
    TRect NewDest;
    TRect NewSource;  // on the picture
    friend constexpr bool operator==(const PushCopies&, const PushCopies&) = default;
};

// The copies of a push style; the style must be one of 128-135.
[[nodiscard]] PushCopies PushPlan(TShowStyle style, const EffectSizes& sizes);

template <TShowStyle Style>
void PushEffect(Bitmap& Screen, const Bitmap& Picture, const TRect& R, int Step, int Progress) {
    const PushCopies copies = PushPlan(Style, CalcEffectSizes(R, Step, Progress));
    CopyRect(Screen, copies.OldDest, Screen, copies.OldSource);
    CopyRect(Screen, copies.NewDest, Picture, copies.NewSource);
}

// The frame of a push composed from `Old`: the frame's old image as it stood before the copy
// is `Old` itself, so both copies read from their sources and nothing is written twice but
// where they overlap.
TRect ComposePush(Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture, const PushCopies& copies,
                  const TRect& Stale);

template <TShowStyle Style>
TRect PushCompose(Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture, const TRect& R, int Step, int Progress,
                  const TRect& Stale) {
    return ComposePush(Screen, Old, Picture, PushPlan(Style, CalcEffectSizes(R, Step, Progress)), Stale);
}

// The effect table's row of a push.
template <TShowStyle Style>
constexpr TEffect PushEntry(const char* name) {
    return {name, PushEffect<Style>, PushCompose<Style>};
}
