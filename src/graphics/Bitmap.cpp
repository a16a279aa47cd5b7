/*
 * Pixels live in one byte vector: Row turns y into a byte offset, Pixel and SetPixel work through
 * it, and FillRect clips to Bounds before filling row by row. Resize builds a new vector, keeping
 * the part the old and new sizes share, and only then swaps it in.
 */
#include "Bitmap.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

// Writes pixelCount pixels in blue, green, red order from `first`; the caller provides that much
// room.
void FillBytes(std::uint8_t* first, std::size_t pixelCount, Color24 color) {
    for (std::size_t i = 0; i < pixelCount; ++i) {
        first[3 * i] = color.Blue;
        first[3 * i + 1] = color.Green;
        first[3 * i + 2] = color.Red;
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color24 fill) { Resize(width, height, fill); }

std::uint8_t* Bitmap::Row(int y) {
    assert(y >= 0 && y < height_);
    return pixels_.data() + static_cast<std::size_t>(y) * RowBytes();
}

const std::uint8_t* Bitmap::Row(int y) const {
    assert(y >= 0 && y < height_);
    return pixels_.data() + static_cast<std::size_t>(y) * RowBytes();
}

Color24 Bitmap::Pixel(int x, int y) const {
    assert(x >= 0 && x < width_);
    const std::uint8_t* p = Row(y) + static_cast<std::size_t>(x) * kBytesPerPixel;
    return {p[0], p[1], p[2]};
}

void Bitmap::SetPixel(int x, int y, Color24 color) {
    assert(x >= 0 && x < width_);
    FillBytes(Row(y) + static_cast<std::size_t>(x) * kBytesPerPixel, 1, color);
}

void Bitmap::Resize(int width, int height, Color24 fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // A zero side empties both, so 5x0 becomes 0x0 and compares equal to any other empty bitmap.
    if (width == 0 || height == 0) width = height = 0;
    if (width == width_ && height == height_) return;
    // The extra byte keeps the read slack after the last pixel, even for an empty bitmap.
    std::vector<std::uint8_t> resized(static_cast<std::size_t>(width) * height * kBytesPerPixel + 1);
    const int keptWidth = std::min(width, width_);
    const int keptHeight = std::min(height, height_);
    const std::size_t newRowBytes = static_cast<std::size_t>(width) * kBytesPerPixel;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = resized.data() + static_cast<std::size_t>(y) * newRowBytes;
        int filledFrom = 0;
        // Example: going from 4x2 to 6x3 copies 4 old pixels into rows 0 and 1, fills columns 4
        // and 5 there, and fills all of row 2.
        if (y < keptHeight) {
            std::memcpy(row, Row(y), static_cast<std::size_t>(keptWidth) * kBytesPerPixel);
            filledFrom = keptWidth;
        }
        FillBytes(row + static_cast<std::size_t>(filledFrom) * kBytesPerPixel,
                  static_cast<std::size_t>(width - filledFrom), fill);
    }
    pixels_ = std::move(resized);
    width_ = width;
    height_ = height;
}

void Bitmap::Fill(Color24 color) { FillRect(Bounds(), color); }

void Bitmap::FillRect(const TRect& rect, Color24 color) {
    const TRect r = IntersectRects(rect, Bounds());
    if (IsRectEmpty(r)) return;
    for (int y = r.Top; y < r.Bottom; ++y)
        FillBytes(Row(y) + static_cast<std::size_t>(r.Left) * kBytesPerPixel,
                  static_cast<std::size_t>(RectWidth(r)), color);
}

bool operator==(const Bitmap& a, const Bitmap& b) {
    // With equal sizes ByteCount matches for both, and the spare byte is left out of the
    // comparison.
    return a.width_ == b.width_ && a.height_ == b.height_ &&
           std::memcmp(a.pixels_.data(), b.pixels_.data(), a.ByteCount()) == 0;
}
