#pragma once
// A 24-bit bitmap: three bytes per pixel in the order blue, green, red; origin at the top left,
// y downwards; rows stored one after another without padding, so a whole frame is one block
// of Width() * Height() * 3 bytes and each row can be addressed on its own.
#include "Rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct Color24 {
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;
    friend constexpr bool operator==(const Color24&, const Color24&) = default;
};

[[nodiscard]] constexpr Color24 RgbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return {blue, green, red};
}

class Bitmap {
public:
    static constexpr int kBytesPerPixel = 3;

    Bitmap() = default;
    // Negative sizes count as 0.
    Bitmap(int width, int height, Color24 fill = {});

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] bool IsEmpty() const { return width_ == 0 || height_ == 0; }
    [[nodiscard]] TRect Bounds() const { return {0, 0, width_, height_}; }
    // Bytes of one row: Width() * 3.
    [[nodiscard]] std::size_t RowBytes() const { return static_cast<std::size_t>(width_) * kBytesPerPixel; }
    // Bytes of the whole picture: RowBytes() * Height().
    [[nodiscard]] std::size_t ByteCount() const { return RowBytes() * static_cast<std::size_t>(height_); }

    // The first byte (blue of pixel 0) of row y, 0 <= y < Height().
    [[nodiscard]] std::uint8_t* Row(int y);
    [[nodiscard]] const std::uint8_t* Row(int y) const;
    // All rows, top row first; nullptr when empty.
    [[nodiscard]] std::uint8_t* Data() { return IsEmpty() ? nullptr : pixels_.data(); }
    [[nodiscard]] const std::uint8_t* Data() const { return IsEmpty() ? nullptr : pixels_.data(); }

    [[nodiscard]] Color24 Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color24 color);

    // Changes the size, keeping the pixels the old and the new size share (anchored at the top
    // left); pixels that were not part of the old bitmap get `fill`.
    void Resize(int width, int height, Color24 fill);
    void Fill(Color24 color);
    // Fills the part of `rect` that lies inside the bitmap.
    void FillRect(const TRect& rect, Color24 color);

    friend bool operator==(const Bitmap& a, const Bitmap& b);

private:
    int width_ = 0;
    int height_ = 0;
    // ByteCount() bytes of pixels plus one spare byte at the end, so that the scaled copy may
    // read a pixel as four bytes at any pixel position.
    std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(1);
};
