#include "BitmapCopy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Pixels that name their own position: red = x, green = y, blue = tag.
Bitmap Numbered(int w, int h, std::uint8_t tag) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, RgbColor(std::uint8_t(x), std::uint8_t(y), tag));
    return b;
}

constexpr std::uint8_t kOld = 0;
constexpr std::uint8_t kNew = 255;

}  // namespace

TEST(CopyRect, UnscaledCopyWritesOnlyInsideTheTarget) {
    Bitmap screen = Numbered(8, 6, kOld);
    const Bitmap picture = Numbered(8, 6, kNew);
    // D reaches beyond the left and bottom edges: source column s lands at s - 3.
    CopyRect(screen, {-3, 2, 5, 10}, picture, {0, 0, 8, 8});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool written = x < 5 && y >= 2;
            const Color24 expected = written ? RgbColor(std::uint8_t(x + 3), std::uint8_t(y - 2), kNew)
                                             : RgbColor(std::uint8_t(x), std::uint8_t(y), kOld);
            ASSERT_EQ(screen.Pixel(x, y), expected) << x << "," << y;
        }
}

TEST(CopyRect, DestinationWhollyOutsideOrEmptyDrawsNothing) {
    const Bitmap old = Numbered(8, 6, kOld);
    const Bitmap picture = Numbered(8, 6, kNew);
    for (const TRect d : {TRect{8, 0, 16, 6}, TRect{-8, 0, 0, 6}, TRect{0, 6, 8, 12}, TRect{3, 0, 3, 6},
                          TRect{5, 0, 2, 6}}) {
        Bitmap screen = old;
        CopyRect(screen, d, picture, picture.Bounds());
        EXPECT_EQ(screen, old) << d.Left << "," << d.Top << "," << d.Right << "," << d.Bottom;
    }
    Bitmap screen = old;
    CopyRect(screen, screen.Bounds(), picture, {4, 0, 4, 6});  // empty source
    EXPECT_EQ(screen, old);
}

TEST(CopyRect, ScaleFollowsTheWholeDestination) {
    // The centre column of a 9-wide picture enlarged onto a destination three times the
    // target's width, centred on it: the target sees the middle third of D, every column
    // sampled under its centre.
    const Bitmap picture = Numbered(9, 1, kNew);
    Bitmap screen(9, 1);
    CopyRect(screen, {-9, 0, 18, 1}, picture, {3, 0, 6, 1});
    for (int x = 0; x < 9; ++x) EXPECT_EQ(screen.Pixel(x, 0).Red, 3 + (2 * (x + 9) + 1) * 3 / 54) << x;
    // Squeezing 8 columns into 4 takes every second one, the one under each centre.
    const Bitmap wide = Numbered(8, 2, kNew);
    Bitmap narrow(4, 2);
    CopyRect(narrow, narrow.Bounds(), wide, wide.Bounds());
    for (int x = 0; x < 4; ++x) EXPECT_EQ(narrow.Pixel(x, 1), RgbColor(std::uint8_t(2 * x + 1), 1, kNew));
    // Enlarging 2 rows onto 6 repeats each three times.
    Bitmap tall(2, 6);
    CopyRect(tall, tall.Bounds(), wide, {3, 0, 5, 2});
    for (int y = 0; y < 6; ++y) EXPECT_EQ(tall.Pixel(1, y), RgbColor(4, std::uint8_t(y / 3), kNew)) << y;
}

TEST(CopyRect, SourceOutsideThePictureLeavesThoseDestinationPixelsAlone) {
    const Bitmap picture = Numbered(4, 4, kNew);
    Bitmap screen = Numbered(4, 4, kOld);
    CopyRect(screen, {0, 0, 4, 4}, picture, {-2, 0, 2, 4});
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(screen.Pixel(x, 1).Blue, x < 2 ? kOld : kNew) << x;
    EXPECT_EQ(screen.Pixel(2, 1).Red, 0);
}

TEST(CopyRect, CopyWithinOneBitmapReadsThePixelsAsTheyStoodBefore) {
    struct Case {
        TRect d, s;
    };
    const Case cases[] = {
        {{3, 0, 10, 7}, {0, 0, 7, 7}},    // move right, overlapping
        {{0, 0, 7, 7}, {3, 0, 10, 7}},    // move left
        {{0, 2, 10, 7}, {0, 0, 10, 5}},   // move down
        {{0, 0, 10, 5}, {0, 2, 10, 7}},   // move up
        {{2, 0, 10, 7}, {0, 0, 10, 7}},   // squeeze right, overlapping
        {{0, 0, 6, 7}, {0, 0, 10, 7}},    // squeeze left
        {{0, 3, 10, 7}, {0, 0, 10, 7}},   // squeeze down
        {{-4, -4, 14, 11}, {0, 0, 10, 7}},  // enlarge beyond the frame
    };
    for (const Case& c : cases) {
        const Bitmap before = Numbered(10, 7, kOld);
        Bitmap screen = before;
        CopyRect(screen, c.d, screen, c.s);
        Bitmap expected = before;
        Bitmap separate = before;  // the same copy from a separate bitmap
        CopyRect(expected, c.d, separate, c.s);
        EXPECT_EQ(screen, expected) << c.d.Left << "," << c.d.Top << "," << c.d.Right << "," << c.d.Bottom;
    }
}

TEST(CopyRect, MirroredCopyPutsTheFirstSourceColumnAtTheFarEnd) {
    const Bitmap picture = Numbered(6, 3, kNew);
    Bitmap screen(6, 3);
    StretchCopy(screen, screen.Bounds(), picture, picture.Bounds(), Mirror::Both);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(screen.Pixel(x, y), RgbColor(std::uint8_t(5 - x), std::uint8_t(2 - y), kNew));
}

TEST(DrawThroughRegion, ReplacesOnlyThePixelsInsideAndClips) {
    const Bitmap picture = Numbered(10, 8, kNew);
    Bitmap screen = Numbered(10, 8, kOld);
    const TRect rects[] = {{-5, -5, 3, 3}, {6, 4, 20, 20}, {4, 1, 5, 2}};
    const Region region = UnionOfRects(rects);
    DrawThroughRegion(screen, picture, region);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(screen.Pixel(x, y).Blue, region.Contains(x, y) ? kNew : kOld) << x << "," << y;
}

// Spans of every width from 1 to 40 pixels at every offset of a row: narrow spans are copied
// by overlapping fixed-size moves, which must neither miss a byte nor spill past the span.
TEST(DrawThroughRegion, CopiesSpansOfEveryWidthExactly) {
    const int w = 53, h = 41;
    const Bitmap picture = Numbered(w, h, kNew);
    const Bitmap old = Numbered(w, h, kOld);
    Bitmap screen = old;
    std::vector<TRect> rects;
    for (int width = 1; width <= 40; ++width) rects.push_back({width % 13, width, width % 13 + width, width + 1});
    const Region region = UnionOfRects(rects);
    DrawThroughRegion(screen, picture, region);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(screen.Pixel(x, y), region.Contains(x, y) ? picture.Pixel(x, y) : old.Pixel(x, y))
                << x << "," << y;
}

TEST(DrawBitmap, PlacesThePictureAtAnOffset) {
    const Bitmap picture = Numbered(3, 3, kNew);
    Bitmap screen(5, 5);
    DrawBitmap(screen, 3, -1, picture);
    EXPECT_EQ(screen.Pixel(3, 0), RgbColor(0, 1, kNew));
    EXPECT_EQ(screen.Pixel(4, 1), RgbColor(1, 2, kNew));
    EXPECT_EQ(screen.Pixel(2, 0), RgbColor(0, 0, 0));
}

TEST(CopyRect, FastPathsMatchThePixelByPixelDefinition) {
    // Random destinations and sources, scaled up and down, mirrored, reaching outside both
    // bitmaps: every written pixel is the source pixel under the destination pixel's centre.
    std::uint32_t state = 12345;
    auto next = [&](int lo, int hi) {
        state = state * 1664525u + 1013904223u;
        return lo + int((state >> 8) % std::uint32_t(hi - lo + 1));
    };
    const Bitmap picture = Numbered(70, 40, kNew);
    for (int round = 0; round < 300; ++round) {
        const TRect d{next(-30, 60), next(-20, 35), 0, 0};
        const TRect dest{d.Left, d.Top, d.Left + next(0, 120), d.Top + next(0, 70)};
        const TRect s{next(-5, 65), next(-5, 35), 0, 0};
        const TRect source{s.Left, s.Top, s.Left + next(0, 40), s.Top + next(0, 30)};
        const auto mirror = static_cast<Mirror>(next(0, 3));
        const Bitmap old = Numbered(64, 36, kOld);
        Bitmap screen = old;
        StretchCopy(screen, dest, picture, source, mirror);
        const int dw = RectWidth(dest), dh = RectHeight(dest);
        const int sw = RectWidth(source), sh = RectHeight(source);
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 64; ++x) {
                Color24 expected = old.Pixel(x, y);
                if (dw > 0 && dh > 0 && sw > 0 && sh > 0 && RectContains(dest, x, y)) {
                    int tx = x - dest.Left, ty = y - dest.Top;
                    if (static_cast<unsigned>(mirror) & 1u) tx = dw - 1 - tx;
                    if (static_cast<unsigned>(mirror) & 2u) ty = dh - 1 - ty;
                    const int sx = source.Left + (2 * tx + 1) * sw / (2 * dw);
                    const int sy = source.Top + (2 * ty + 1) * sh / (2 * dh);
                    if (sx >= 0 && sx < 70 && sy >= 0 && sy < 40) expected = picture.Pixel(sx, sy);
                }
                ASSERT_EQ(screen.Pixel(x, y), expected)
                    << "round " << round << " pixel " << x << "," << y << " dest " << dest.Left << "," << dest.Top
                    << "," << dest.Right << "," << dest.Bottom << " source " << source.Left << "," << source.Top
                    << "," << source.Right << "," << source.Bottom;
            }
    }
}

TEST(CopyRectClipped, WritesWhatCopyRectWritesInsideTheClipOnly) {
    // Scaled, unscaled and within one bitmap: inside the clip exactly CopyRect's pixels (the
    // scale is that of the whole destination), outside it the old ones.
    const Bitmap old = Numbered(23, 17, kOld);
    const Bitmap picture = Numbered(23, 17, kNew);
    struct Case {
        TRect dest, source, clip;
        bool self;
    };
    for (const Case& k : {Case{{-5, 2, 30, 15}, {3, 1, 20, 9}, {4, 3, 11, 16}, false},
                          Case{{0, 0, 23, 17}, {0, 0, 23, 17}, {7, 0, 8, 17}, false},
                          Case{{2, 3, 9, 7}, {0, 0, 23, 17}, {-4, -4, 40, 5}, false},
                          Case{{3, 0, 26, 17}, {0, 0, 23, 17}, {10, 2, 20, 9}, true},
                          Case{{0, 0, 23, 17}, {0, 0, 23, 17}, {30, 0, 40, 17}, false}}) {
        Bitmap whole = old;
        CopyRect(whole, k.dest, k.self ? whole : picture, k.source);
        Bitmap clipped = old;
        CopyRectClipped(clipped, k.dest, k.self ? clipped : picture, k.source, k.clip);
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 23; ++x)
                ASSERT_EQ(clipped.Pixel(x, y), RectContains(k.clip, x, y) ? whole.Pixel(x, y) : old.Pixel(x, y))
                    << x << "," << y;
    }
}

TEST(DrawThroughRegionOver, WritesEveryPixelOnceFromInsideOrOutside) {
    // Against the two-pass definition, starting from a frame that matches neither source; the
    // region has narrow and wide spans, gaps, rows without spans and parts outside the bitmap.
    const Bitmap outside = Numbered(41, 13, kOld);
    const Bitmap inside = Numbered(41, 13, kNew);
    const TRect rects[] = {{-5, -2, 3, 4}, {6, 1, 7, 3}, {9, 1, 40, 2}, {20, 5, 60, 9}, {0, 11, 41, 12}, {12, 6, 15, 30}};
    const Region region = UnionOfRects(rects);
    Bitmap expected = outside;
    DrawThroughRegion(expected, inside, region);
    Bitmap composed(41, 13, RgbColor(1, 2, 3));
    DrawThroughRegionOver(composed, inside, outside, region, composed.Bounds());
    EXPECT_EQ(composed, expected);

    const Bitmap garbage(41, 13, RgbColor(1, 2, 3));
    Bitmap around = garbage;
    DrawOutsideRegion(around, outside, region, {-10, -10, 100, 100});
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 41; ++x)
            ASSERT_EQ(around.Pixel(x, y), region.Contains(x, y) ? garbage.Pixel(x, y) : outside.Pixel(x, y))
                << x << "," << y;

    Bitmap empty(41, 13, RgbColor(1, 2, 3));
    DrawThroughRegionOver(empty, inside, outside, Region(), empty.Bounds());
    EXPECT_EQ(empty, outside);

    // Limited to a rectangle: everything else untouched.
    const TRect within{5, 2, 30, 10};
    Bitmap part = garbage;
    DrawThroughRegionOver(part, inside, outside, region, within);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 41; ++x)
            ASSERT_EQ(part.Pixel(x, y), RectContains(within, x, y) ? expected.Pixel(x, y) : garbage.Pixel(x, y))
                << x << "," << y;
}

TEST(StretchCopyArea, IsExactlyWhereTheCopyWrites) {
    const Bitmap picture = Numbered(23, 17, kNew);
    struct Case {
        TRect dest, source;
        Mirror mirror;
    };
    for (const Case& k : {Case{{-5, 2, 30, 15}, {3, 1, 20, 9}, Mirror::None},
                          Case{{2, 3, 9, 7}, {0, 0, 23, 17}, Mirror::Both},
                          Case{{0, 0, 23, 17}, {-10, 5, 10, 30}, Mirror::None},  // source partly outside
                          Case{{4, 4, 12, 10}, {15, 0, 40, 17}, Mirror::Horizontally},
                          Case{{30, 0, 40, 17}, {0, 0, 23, 17}, Mirror::None},  // wholly outside
                          Case{{3, 3, 3, 9}, {0, 0, 23, 17}, Mirror::None}}) {
        Bitmap screen(23, 17, RgbColor(1, 2, 3));
        StretchCopy(screen, k.dest, picture, k.source, k.mirror);
        TRect changed = kEmptyRect;
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 23; ++x)
                if (screen.Pixel(x, y) != RgbColor(1, 2, 3)) changed = BoundingUnion(changed, {x, y, x + 1, y + 1});
        EXPECT_EQ(StretchCopyArea(screen, k.dest, picture, k.source, k.mirror), changed)
            << k.dest.Left << "," << k.dest.Top << "," << k.dest.Right << "," << k.dest.Bottom;
    }
}
