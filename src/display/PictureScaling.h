#pragma once
// The one stretch used to fit pictures: each axis that shrinks averages the source pixels
// under every destination pixel by their covered area; an axis that grows or keeps its length
// takes the nearest source pixel, as the plain scaled copy does.
#include "Bitmap.h"

// `from` scaled to width x height (each at least 1); an empty source gives an empty bitmap.
[[nodiscard]] Bitmap ScalePicture(const Bitmap& from, int width, int height);
