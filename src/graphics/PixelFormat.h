#pragma once
// The 24-bit bitmap written out in the 32-bit pixel format of window systems: one word
// 0xFFRRGGBB per pixel (the layout of 24-bit X11 visuals and of Qt's RGB32 images), so that a
// window can take a frame without converting it again.
#include "Bitmap.h"
#include "Rect.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// Writes the pixels of `area` (cut to `from`) into `to`, where pixel (x, y) is the 32-bit
// word x of the row starting `y * stride` bytes after `to`. With `transparent`, pixels of
// that colour are written as 0 (fully transparent, premultiplied) instead.
void ConvertToXrgb32(const Bitmap& from, const TRect& area, std::uint8_t* to, std::size_t stride,
                     std::optional<Color24> transparent = std::nullopt);
