/*
 * Checks the Bitmap layout and its editing calls. Rows are packed three bytes per pixel in blue,
 * green, red order with no padding. Resize keeps the pixels that old and new sizes share and fills
 * the rest, and FillRect clips to the bitmap.
 */
#include "Bitmap.h"

#include <gtest/gtest.h>

TEST(Bitmap, StoresBlueGreenRedRowsWithoutPadding) {
    Bitmap b(5, 3);
    EXPECT_EQ(b.RowBytes(), 15u);
    EXPECT_EQ(b.ByteCount(), 45u);
    b.SetPixel(2, 1, RgbColor(10, 20, 30));
    // Pixel (2, 1) starts at byte 2 * 3 = 6 of row 1, since each pixel takes three bytes.
    const std::uint8_t* p = b.Row(1) + 2 * 3;
    EXPECT_EQ(p[0], 30);  // blue first
    EXPECT_EQ(p[1], 20);
    EXPECT_EQ(p[2], 10);
    // A 5-pixel row is 15 bytes, so rows lying back to back show that nothing pads the end of a
    // row.
    EXPECT_EQ(b.Row(1), b.Row(0) + 15);
}

TEST(Bitmap, ResizeKeepsSharedPixelsAndFillsNewArea) {
    const Color24 red = RgbColor(255, 0, 0), blue = RgbColor(0, 0, 255);
    Bitmap b(2, 2, red);
    b.SetPixel(1, 1, blue);
    // Growing from 2x2 to 3x4 keeps old pixels at their coordinates, while column 2 and rows 2 and
    // 3 take the fill colour.
    b.Resize(3, 4, RgbColor(1, 2, 3));
    ASSERT_EQ(b.Width(), 3);
    ASSERT_EQ(b.Height(), 4);
    EXPECT_EQ(b.Pixel(0, 0), red);
    EXPECT_EQ(b.Pixel(1, 1), blue);
    EXPECT_EQ(b.Pixel(2, 0), RgbColor(1, 2, 3));
    EXPECT_EQ(b.Pixel(0, 3), RgbColor(1, 2, 3));
    b.Resize(1, 1, red);
    EXPECT_EQ(b.Pixel(0, 0), red);
    // A zero width empties the bitmap whatever the height, and the empty bitmap holds no buffer.
    b.Resize(0, 7, red);
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(b.Data(), nullptr);
}

TEST(Bitmap, FillRectClipsToTheBitmap) {
    Bitmap b(4, 4);
    // Clipped to the 4x4 bitmap, {-5, 2, 2, 100} covers only x 0..1 and y 2..3.
    b.FillRect({-5, 2, 2, 100}, RgbColor(9, 9, 9));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(b.Pixel(x, y) == RgbColor(9, 9, 9), x < 2 && y >= 2) << x << "," << y;
}
