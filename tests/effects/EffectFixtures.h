#pragma once
// Pictures whose pixels name their source: the old image is (x, y, 0) and the new picture
// (x, y, 255) as (red, green, blue), so a frame pixel tells which picture and which position
// it was copied from (exact for pictures up to 256 pixels on a side).
#include "Bitmap.h"

#include <cstdint>

inline constexpr std::uint8_t kOldTag = 0;
inline constexpr std::uint8_t kNewTag = 255;

inline Bitmap NumberedPicture(int w, int h, std::uint8_t tag) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, RgbColor(std::uint8_t(x), std::uint8_t(y), tag));
    return b;
}

inline Color24 OldAt(int x, int y) { return RgbColor(std::uint8_t(x), std::uint8_t(y), kOldTag); }
inline Color24 NewAt(int x, int y) { return RgbColor(std::uint8_t(x), std::uint8_t(y), kNewTag); }
