/*
 * Checks ConvertToXrgb32, which copies an area of a Bitmap into caller-owned rows of 32-bit words:
 * 0xFF in the top byte, then red, green and blue, or zero for a pixel of the transparent key
 * colour. The destination is first filled with a marker word, so any word written outside the
 * clipped area shows.
 */
#include "PixelFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Distinct bytes in every channel, so a swapped or shifted channel shows.
Bitmap Patterned(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, RgbColor(std::uint8_t(7 * x + y), std::uint8_t(x + 11 * y), std::uint8_t(x ^ (3 * y) ^ 0x80)));
    return b;
}

// The word an opaque pixel should become, built as a native 32-bit value: alpha 0xFF over red,
// green and blue.
std::uint32_t Word(Color24 c) {
    return 0xFF000000u | (std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) | c.Blue;
}

}  // namespace

TEST(ConvertToXrgb32, WritesTheAreaAsOpaqueWordsAndNothingElse) {
    // Widths around the four-pixel groups of the fast path; areas at the bitmap's last pixel
    // (its read slack) and reaching outside it.
    constexpr std::uint32_t kUntouched = 0x12345678u;
    for (const int w : {1, 3, 4, 5, 17, 33}) {
        const Bitmap from = Patterned(w, 6);
        // The areas are the whole bitmap, a lower part ending at the last pixel, one reaching past
        // the left, top and right edges, and one lying wholly right of the bitmap, which must
        // write nothing.
        for (const TRect area : {from.Bounds(), TRect{w / 2, 2, w, 6}, TRect{-3, -1, w + 5, 3}, TRect{w, 0, w + 2, 6}}) {
            // Two spare words per row show any write past the bitmap's width, and that rows
            // advance by the stride rather than the width.
            const std::size_t stride = static_cast<std::size_t>(w + 2) * 4;  // rows wider than the bitmap
            std::vector<std::uint32_t> to(stride / 4 * 6, kUntouched);
            ConvertToXrgb32(from, area, reinterpret_cast<std::uint8_t*>(to.data()), stride);
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < w + 2; ++x) {
                    // The x < w test is needed because some areas reach past the bitmap's right
                    // edge, where nothing may be written.
                    const bool inside = x < w && RectContains(area, x, y);
                    ASSERT_EQ(to[std::size_t(y) * (stride / 4) + std::size_t(x)], inside ? Word(from.Pixel(x, y)) : kUntouched)
                        << "width " << w << " at " << x << "," << y;
                }
        }
    }
}

TEST(ConvertToXrgb32, TransparentColourBecomesZero) {
    Bitmap from = Patterned(9, 2);
    const Color24 key = RgbColor(1, 2, 3);
    from.SetPixel(0, 0, key);
    from.SetPixel(8, 1, key);
    // This pixel differs from the key only in its blue byte and must stay an opaque word.
    from.SetPixel(4, 1, RgbColor(1, 2, 4));
    std::vector<std::uint32_t> to(18);
    // A stride of 9 * 4 bytes is the packed row, so the 18 words hold both rows.
    ConvertToXrgb32(from, from.Bounds(), reinterpret_cast<std::uint8_t*>(to.data()), 9 * 4, key);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 9; ++x) {
            const Color24 c = from.Pixel(x, y);
            EXPECT_EQ(to[std::size_t(y) * 9 + std::size_t(x)], c == key ? 0u : Word(c)) << x << "," << y;
        }
}
