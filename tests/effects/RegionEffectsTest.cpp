// The region effects (styles 58-117): regions checked without pixels (probes, areas, mirror
// and transposition properties, the documented numbers), and frames on pictures whose pixels
// name their source, so the table's wiring and RevealRegion show.
#include "EffectTable.h"
#include "IntMath.h"
#include "Random.h"
#include "RegionEffects.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using RegionFunction = Region (*)(TShowStyle, const EffectSizes&);

RegionFunction FamilyOf(int style) {
    struct Family {
        RegionFunction function;
        std::initializer_list<int> styles;
    };
    static const Family families[] = {
        {CurvedRegion, {58, 59, 69, 70, 80, 81, 82, 83}},
        {CircularRegion, {84, 85}},
        {BarRegion, {60, 61, 62, 63, 64, 71, 72, 73, 74, 75}},
        {CrissCrossRegion, {86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99}},
        {ShredEffectRegion, {65, 66, 67, 68, 76, 77, 78, 79, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109}},
        {TriangleEffectRegion, {110, 111, 112, 113, 114, 115, 116, 117}},
    };
    for (const Family& f : families)
        for (int s : f.styles)
            if (s == style) return f.function;
    return nullptr;
}

bool IsShred(int style) { return FamilyOf(style) == ShredEffectRegion; }

EffectSizes Sizes(int w, int h, int progress, int step = 4) { return CalcEffectSizes({0, 0, w, h}, step, progress); }

Region RegionOf(int style, int w, int h, int progress, int step = 4) {
    return FamilyOf(style)(TShowStyle(style), Sizes(w, h, progress, step));
}

// Pixels of the region inside the picture (0, 0, w, h).
std::int64_t AreaInside(const Region& r, int w, int h) {
    std::int64_t area = 0;
    for (const Region::Band& band : r.Bands()) {
        const int rows = std::min(band.Bottom, h) - std::max(band.Top, 0);
        if (rows <= 0) continue;
        for (const Region::Span& s : r.SpansOf(band)) {
            const int cols = std::min(s.Right, w) - std::max(s.Left, 0);
            if (cols > 0) area += std::int64_t(rows) * cols;
        }
    }
    return area;
}

// Whether a and b hold the same pixels inside the picture.
bool SameInside(const Region& a, const Region& b, int w, int h) {
    const Region picture(TRect{0, 0, w, h});
    return CombineRegions(a, picture, RegionOp::Intersect) == CombineRegions(b, picture, RegionOp::Intersect);
}

// The first x of row y inside both the region and the picture's columns 0..w-1, or `none`.
int FirstColumn(const Region& r, int y, int w, int none = -1) {
    for (const Region::Band& band : r.Bands()) {
        if (y < band.Top || y >= band.Bottom) continue;
        for (const Region::Span& s : r.SpansOf(band))
            if (s.Right > 0 && s.Left < w) return std::max(s.Left, 0);
    }
    return none;
}

struct Probe {
    int x, y;
    bool inside;
};

void ExpectProbes(const Region& r, std::initializer_list<Probe> probes, const std::string& what) {
    for (const Probe& p : probes)
        EXPECT_EQ(r.Contains(p.x, p.y), p.inside) << what << " at (" << p.x << ", " << p.y << ")";
}

}  // namespace

TEST(RegionEffects, EveryRegionStyleHasAFamily) {
    for (int style = 58; style <= 117; ++style) {
        EXPECT_NE(FamilyOf(style), nullptr) << style;
        EXPECT_TRUE(IsEffectImplemented(style)) << style;
    }
}

// Each style's frame is the old image with the new picture drawn through its family's region
// for the same sizes (and, for the shreds, the same generator state): the table row and the
// region function agree, and nothing outside the region changes.
TEST(RegionEffects, FramesShowTheNewPictureExactlyInsideTheRegion) {
    const int w = 61, h = 43;  // odd sizes: the middles and remainders are not round
    const Bitmap picture = NumberedPicture(w, h, kNewTag);
    for (int style = 58; style <= 117; ++style) {
        for (int progress : {3, 37, 50, 64, 98}) {
            RandSeed(std::uint64_t(style * 100 + progress));
            const Region region = RegionOf(style, w, h, progress);
            RandSeed(std::uint64_t(style * 100 + progress));
            Bitmap frame = NumberedPicture(w, h, kOldTag);
            EffectTable[style].Proc(frame, picture, picture.Bounds(), 4, progress);
            int wrong = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    wrong += frame.Pixel(x, y) != (region.Contains(x, y) ? NewAt(x, y) : OldAt(x, y));
            EXPECT_EQ(wrong, 0) << "style " << style << " progress " << progress;
        }
    }
}

// The new picture takes the frame over: almost nothing at the start, almost everything at the
// end, and (for all but the randomly ragged shreds) never less at a later progress.
TEST(RegionEffects, RevealedAreaGrowsFromNothingToAlmostEverything) {
    const struct {
        int w, h;
    } sizes[] = {{200, 150}, {150, 200}, {160, 160}};
    for (const auto size : sizes) {
        const std::int64_t whole = std::int64_t(size.w) * size.h;
        for (int style = 58; style <= 117; ++style) {
            const std::string what = "style " + std::to_string(style) + " " + std::to_string(size.w) + "x" +
                                     std::to_string(size.h);
            // The shreds' ragged ends reach up to a seventh of the side into the picture from
            // the start; the averages over a few frames stay small.
            std::int64_t first = 0;
            std::int64_t last = 0;
            for (std::uint64_t seed = 1; seed <= 4; ++seed) {
                RandSeed(seed);
                first += AreaInside(RegionOf(style, size.w, size.h, 1), size.w, size.h);
                last += AreaInside(RegionOf(style, size.w, size.h, 99), size.w, size.h);
            }
            EXPECT_LT(first / 4, whole * (IsShred(style) ? 15 : 5) / 100) << what;
            EXPECT_GT(last / 4, whole * 9 / 10) << what;
            if (IsShred(style)) continue;
            std::int64_t before = 0;
            for (int progress = 1; progress <= 99; ++progress) {
                const std::int64_t area = AreaInside(RegionOf(style, size.w, size.h, progress), size.w, size.h);
                ASSERT_GE(area, before) << what << " progress " << progress;
                before = area;
            }
        }
    }
}

TEST(BarsRegion, FirstAndSecondPhaseOfBarsFromTheRight) {
    // 60 on 800 x 600: X = 2 DX.
    // Progress 25, X = 400: every other 5-row bar from x = 400 to the right edge.
    ExpectProbes(RegionOf(60, 800, 600, 25),
                 {{400, 0, true}, {399, 0, false}, {799, 4, true}, {500, 5, false}, {500, 9, false},
                  {500, 10, true}, {400, 590, true}, {400, 594, true}, {400, 595, false}},
                 "60 at 25");
    // Progress 75, X = 1200: the first bars full width, the ones between from x = 400.
    ExpectProbes(RegionOf(60, 800, 600, 75),
                 {{0, 0, true}, {0, 4, true}, {399, 5, false}, {400, 5, true}, {799, 9, true}, {0, 10, true},
                  {0, 590, true}, {399, 595, false}, {400, 599, true}},
                 "60 at 75");
}

TEST(BarsRegion, SnapDistanceCompletesTheFirstBarsEarly) {
    // Progress 48 on 800 x 600: X = 768. With Step 4 (StepExtent 36) the bars are within one
    // snap distance of the full width and complete; with Step 1 (StepExtent 9) they do not.
    ASSERT_EQ(Sizes(800, 600, 48).StepExtent, 36);
    ExpectProbes(RegionOf(60, 800, 600, 48, 4), {{0, 0, true}, {0, 5, false}}, "60 at 48, Step 4");
    ExpectProbes(RegionOf(60, 800, 600, 48, 1), {{31, 0, false}, {32, 0, true}}, "60 at 48, Step 1");
    // 64 has no snap distance: at Progress 96 (X = DX = 768) its bars still miss 32 pixels.
    ExpectProbes(RegionOf(64, 800, 600, 96, 100),
                 {{31, 0, false}, {32, 0, true}, {767, 5, true}, {768, 5, false}}, "64 at 96");
    // Snap distance 0 never snaps, however close.
    ExpectProbes(BarsRegion(99, 0, 100, 20, 0, 2, 0), {{98, 0, true}, {99, 0, false}}, "no snap");
    ExpectProbes(BarsRegion(99, 0, 100, 20, 0, 2, 2), {{99, 0, true}}, "snap 2");
}

TEST(BarsRegion, KindsChooseTheSideOfEachPhase) {
    // W = 100, H = 20: the first phase at X = 30, the second at X = 130 (30 into it).
    struct Case {
        int kind, x;
        std::initializer_list<Probe> probes;
    };
    const Case cases[] = {
        {1, 30, {{70, 0, true}, {69, 0, false}, {99, 5, false}}},
        {2, 30, {{29, 0, true}, {30, 0, false}, {0, 5, false}}},
        {4, 30, {{29, 0, true}, {30, 0, false}}},
        {5, 30, {{70, 0, true}, {69, 0, false}}},
        {3, 30, {{70, 0, true}, {69, 0, false}, {29, 5, true}, {30, 5, false}, {70, 10, true}}},
        {1, 130, {{0, 0, true}, {70, 5, true}, {69, 5, false}}},
        {2, 130, {{99, 0, true}, {29, 5, true}, {30, 5, false}}},
        {4, 130, {{0, 0, true}, {70, 5, true}, {69, 5, false}}},
        {5, 130, {{99, 0, true}, {29, 5, true}, {30, 5, false}}},
    };
    for (const Case& c : cases)
        ExpectProbes(BarsRegion(c.x, 0, 100, 20, 0, c.kind, 0), c.probes,
                     "kind " + std::to_string(c.kind) + " X " + std::to_string(c.x));
}

// Vertical bars are horizontal bars with the axes exchanged: kind 1 grows from the bottom as
// horizontal kind 1 grows from the right.
TEST(BarsRegion, VerticalBarsAreHorizontalBarsTransposed) {
    const int w = 47, h = 31;
    for (int kind = 1; kind <= 5; ++kind)
        for (int extent : {0, 1, 9, 17, 30, 31, 32, 45, 62}) {
            if (kind == 3 && extent > h) continue;
            const Region vertical = BarsRegion(0, extent, w, h, kind, 0, 3);
            const Region horizontal = BarsRegion(extent, 0, h, w, 0, kind, 3);
            for (int y = -5; y < h + 10; ++y)
                for (int x = -5; x < w + 10; ++x)
                    ASSERT_EQ(vertical.Contains(x, y), horizontal.Contains(y, x))
                        << "kind " << kind << " extent " << extent << " at " << x << "," << y;
        }
}

TEST(CrissCross, Style99ShowsOnlyTheCrossingsInTwoQuarters) {
    // 800 x 600 at Progress 25: X = 400, Y = 300. Bars from the right meet bars from the top
    // in the top-right quarter, bars from the left meet bars from the bottom in the bottom
    // left; each crossing is a 5 x 5 square, 40 columns by 30 rows of them per quarter.
    const Region r = RegionOf(99, 800, 600, 25);
    ExpectProbes(r,
                 {{400, 0, true}, {404, 4, true}, {405, 0, false}, {400, 5, false}, {790, 290, true}, {794, 294, true},
                  {395, 0, false}, {400, 300, false}, {0, 300, true}, {390, 590, true}, {0, 295, false},
                  {400, 595, false}, {600, 450, false}, {200, 150, false}},
                 "99 at 25");
    EXPECT_EQ(AreaInside(r, 800, 600), 2 * 40 * 30 * 25);
}

TEST(CrissCross, BarsFromTwoSidesFillTheirCommonCornerFirst) {
    // 89 (from the top left) at Progress 25 on 800 x 600: horizontal bars from the left to
    // x = 400, vertical ones from the top to y = 300.
    ExpectProbes(RegionOf(89, 800, 600, 25),
                 {{0, 0, true}, {399, 0, true}, {405, 0, false}, {0, 299, true}, {0, 305, false},
                  {7, 7, false}, {600, 450, false}},
                 "89 at 25");
    // 98 (alternating from all four sides, no snap) at Progress 50: X = 400, Y = 300.
    ExpectProbes(RegionOf(98, 800, 600, 50),
                 {{400, 0, true}, {394, 0, false}, {394, 5, true}, {404, 5, false}, {400, 300, true},
                  {400, 299, false}, {405, 299, true}, {5, 300, false}},
                 "98 at 50");
}

// 65 at Progress 50 on 700 x 500: X = 350, jitter range 100, so every strip starts somewhere
// in 251..449, most often near 350; strips are 5 rows tall (500 mod 5 = 0) and reach x = 700.
TEST(ShredRegion, JitterStaysWithinItsRange) {
    ASSERT_EQ(Sizes(700, 500, 50).DX, 350);
    std::vector<int> starts;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RandSeed(seed);
        const Region r = RegionOf(65, 700, 500, 50);
        for (int off = 0; off < 500; off += 5) {
            const int start = FirstColumn(r, off, 700);
            ASSERT_GE(start, 251) << "seed " << seed << " strip " << off;
            ASSERT_LE(start, 449) << "seed " << seed << " strip " << off;
            for (int y = off; y < off + 5; ++y) {
                ASSERT_EQ(FirstColumn(r, y, 700), start) << "seed " << seed << " row " << y;
                ASSERT_TRUE(r.Contains(699, y));
            }
            starts.push_back(start);
        }
    }
    // The difference of two uniform numbers: its extremes are rare, its middle common.
    const auto [low, high] = std::minmax_element(starts.begin(), starts.end());
    EXPECT_LT(*low, 290);
    EXPECT_GT(*high, 410);
    const auto nearMiddle = std::count_if(starts.begin(), starts.end(), [](int s) { return s > 300 && s < 400; });
    EXPECT_GT(nearMiddle, std::ptrdiff_t(starts.size() * 6 / 10));
    const auto nearEnds = std::count_if(starts.begin(), starts.end(), [](int s) { return s < 260 || s > 440; });
    EXPECT_LT(nearEnds, std::ptrdiff_t(starts.size() / 20));
}

// The draws come in a fixed order: per strip the jitters in order (j1 before j2), each the
// first number added and the second subtracted; the horizontal strips top down, then the
// vertical ones left to right. Rebuilt here from the same seed, rectangle by rectangle.
TEST(ShredRegion, DrawsItsRandomNumbersInTheDocumentedOrder) {
    const int w = 43, h = 37, x = 20, y = 15;
    auto jitter = [](int c) {
        const int added = Random(c);
        return added - Random(c);
    };
    for (int vertical = 0; vertical <= 4; ++vertical)
        for (int horizontal = 0; horizontal <= 4; ++horizontal) {
            RandSeed(99);
            std::vector<TRect> rects;
            const int cx = w / 7, cy = h / 7, rowEnd = 5 + h % 5, colEnd = 5 + w % 5;
            for (int off = 0; off < h; off += 5) {
                const int bottom = off + rowEnd;
                if (horizontal == 1) rects.push_back({w - x + jitter(cx), off, w, bottom});
                if (horizontal == 2) rects.push_back({0, off, x + jitter(cx), bottom});
                if (horizontal == 3) {
                    const int j1 = jitter(cx), j2 = jitter(cx);
                    rects.push_back({(w - x + j1) / 2, off, w / 2, bottom});
                    rects.push_back({w / 2, off, (w + x + j2) / 2, bottom});
                }
                if (horizontal == 4) {
                    const int j1 = jitter(cx), j2 = jitter(cx);
                    rects.push_back({w - (x + j1) / 2, off, w, bottom});
                    rects.push_back({0, off, (x + j2) / 2, bottom});
                }
            }
            for (int off = 0; off < w; off += 5) {
                const int right = off + colEnd;
                if (vertical == 1) rects.push_back({off, h - y + jitter(cy), right, h});
                if (vertical == 2) rects.push_back({off, 0, right, y + jitter(cy)});
                if (vertical == 3) {
                    const int j1 = jitter(cy), j2 = jitter(cy);
                    rects.push_back({off, (h - y + j1) / 2, right, h / 2});
                    rects.push_back({off, h / 2, right, (h + y + j2) / 2});
                }
                if (vertical == 4) {
                    const int j1 = jitter(cy), j2 = jitter(cy);
                    rects.push_back({off, h - (y + j1) / 2, right, h});
                    rects.push_back({off, 0, right, (y + j2) / 2});
                }
            }
            const int nextAfterExpected = Random(1000000);
            RandSeed(99);
            const Region r = ShredRegion(x, y, w, h, vertical, horizontal);
            EXPECT_EQ(r, UnionOfRects(rects)) << "kinds " << vertical << ", " << horizontal;
            EXPECT_EQ(Random(1000000), nextAfterExpected) << "kinds " << vertical << ", " << horizontal;
        }
}

TEST(ShredRegion, NoJitterOnceTheExtentIsComplete) {
    // H = 503: strips 8 rows tall (5 + 503 mod 5), the last from row 500 past the bottom.
    // At X = W the range is 0: the strips are straight and draw no random numbers.
    RandSeed(5);
    const int next = Random(1000);
    RandSeed(5);
    const Region full = ShredRegion(200, 0, 200, 503, 0, 1);
    EXPECT_EQ(Random(1000), next);
    EXPECT_EQ(full, Region(TRect{0, 0, 200, 508}));
    // Pictures narrower than 7 pixels have no jitter range at all.
    RandSeed(5);
    EXPECT_EQ(ShredRegion(3, 0, 6, 10, 0, 2), Region(TRect{0, 0, 3, 10}));
    EXPECT_EQ(Random(1000), next);
}

TEST(CurvedEffects, FrontIsAConvexCurveWhoseTipReachesTwiceDX) {
    // 58 on 800 x 600 at Progress 30: DX = 240. The right side is one half-ellipse of radii W
    // and (H + 10) / 2, its tip at x = 480 at mid-height, falling back towards the top and
    // bottom rows.
    const Region r = RegionOf(58, 800, 600, 30);
    auto front = [&](int y) {
        int x = 0;
        while (x < 800 && r.Contains(x, y)) ++x;
        return x;
    };
    int tip = 0;
    for (int y = 0; y < 600; ++y) {
        tip = std::max(tip, front(y));
        if (y > 0 && y <= 300) {
            ASSERT_GE(front(y), front(y - 1)) << y;
        } else if (y > 300) {
            ASSERT_LE(front(y), front(y - 1)) << y;
        }
    }
    EXPECT_EQ(tip, 480);
    EXPECT_EQ(front(300), 480);
    EXPECT_LT(front(0), 5);
    // At the end the front has passed the picture's corners too.
    EXPECT_EQ(AreaInside(RegionOf(58, 800, 600, 99), 800, 600), 800 * 600);
}

TEST(CurvedEffects, SiblingsAreMirrorImages) {
    struct Pair {
        int style, mirror;
        bool horizontally, vertically;
    };
    const Pair pairs[] = {{58, 59, true, false}, {69, 70, false, true}, {80, 81, true, false},
                          {80, 82, false, true}, {81, 82, true, true}};
    const int w = 90, h = 64;
    for (const Pair& p : pairs)
        for (int progress : {10, 45, 80}) {
            const Region a = RegionOf(p.style, w, h, progress);
            const Region b = RegionOf(p.mirror, w, h, progress);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int mx = p.horizontally ? w - 1 - x : x;
                    const int my = p.vertically ? h - 1 - y : y;
                    ASSERT_EQ(a.Contains(x, y), b.Contains(mx, my))
                        << p.style << " and " << p.mirror << " at " << progress << ", " << x << "," << y;
                }
        }
}

TEST(CurvedEffects, Style83RoundsWithACircleOfRadiusH) {
    // On a landscape picture 83's front is a quarter circle of radius H, so it is not the
    // mirror image of 80 (a quarter ellipse of radii W and H); on a square picture it is.
    auto mirrored80 = [](int w, int h, int progress) {
        const Region r80 = RegionOf(80, w, h, progress);
        std::vector<TRect> rects;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (r80.Contains(x, y)) rects.push_back({w - 1 - x, h - 1 - y, w - x, h - y});
        return UnionOfRects(rects);
    };
    EXPECT_FALSE(SameInside(RegionOf(83, 160, 90, 40), mirrored80(160, 90, 40), 160, 90));
    for (int progress : {20, 40, 70})
        EXPECT_TRUE(SameInside(RegionOf(83, 90, 90, progress), mirrored80(90, 90, progress), 90, 90)) << progress;
    // At Progress 50 on 800 x 600 its front is the circle of radius 600 around (600, 600),
    // which meets the left edge only near the bottom and the top edge only near the right.
    const Region r = RegionOf(83, 800, 600, 50);
    EXPECT_TRUE(r.Contains(1, 599));
    EXPECT_FALSE(r.Contains(1, 300));
    EXPECT_TRUE(r.Contains(600, 1));
}

TEST(CircularEffects, RevealFromTheCentreCoversTheCornersAtTheEnd) {
    const Region middle = RegionOf(84, 800, 600, 50);
    ExpectProbes(middle, {{400, 300, true}, {0, 300, true}, {0, 0, false}, {799, 599, false}}, "84 at 50");
    EXPECT_EQ(AreaInside(RegionOf(84, 800, 600, 99), 800, 600), 800 * 600);
    EXPECT_TRUE(RegionOf(84, 800, 600, 0).IsEmpty());
}

TEST(CircularEffects, RevealToTheCentreIsTheOutsideOfAShrinkingShape) {
    // 85 on 800 x 600: at Progress 20 the shape still covers the whole picture, corners
    // included; at Progress 50 the corners show the new picture and the centre the old.
    EXPECT_EQ(AreaInside(RegionOf(85, 800, 600, 20), 800, 600), 0);
    ExpectProbes(RegionOf(85, 800, 600, 50),
                 {{0, 0, true}, {799, 0, true}, {0, 599, true}, {799, 599, true}, {400, 300, false}, {0, 300, false}},
                 "85 at 50");
}

TEST(TriangleEffects, DiagonalRevealIsTheTriangleUnderTheDiagonal) {
    // 110 at Progress 25 on 80 x 60: DX = 20, DY = 15, the triangle (0, 0), (40, 0), (0, 30):
    // the pixels whose centres lie strictly above the line x / 40 + y / 30 = 1.
    const Region r = RegionOf(110, 80, 60, 25);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(r.Contains(x, y), (2 * x + 1) * 30 + (2 * y + 1) * 40 < 2 * 40 * 30) << x << "," << y;
    // Its siblings start from the other corners.
    ExpectProbes(RegionOf(111, 80, 60, 25), {{79, 0, true}, {0, 0, false}}, "111");
    ExpectProbes(RegionOf(112, 80, 60, 25), {{0, 59, true}, {0, 0, false}}, "112");
    ExpectProbes(RegionOf(113, 80, 60, 25), {{79, 59, true}, {0, 59, false}}, "113");
}

TEST(TriangleEffects, StarburstGrowsClockwiseFromEachCorner) {
    // 116 at Progress 25 on 800 x 600: DX = 200, DY = 150; the four triangles reach up the
    // left edge from the bottom, along the top from the left, along the bottom from the
    // right and down the right edge from the top.
    ExpectProbes(RegionOf(116, 800, 600, 25),
                 {{0, 598, true}, {0, 460, true}, {0, 440, false}, {1, 0, true}, {190, 0, true}, {210, 0, false},
                  {790, 599, true}, {610, 599, true}, {590, 599, false}, {799, 1, true}, {799, 140, true},
                  {799, 160, false}, {400, 200, false}},
                 "116 at 25");
    // 114 and 115: two triangles from opposite corners, 114 with its bases on the bottom
    // (left) and the top (right) edge, 115 on the right and the left edge.
    ExpectProbes(RegionOf(114, 800, 600, 50),
                 {{0, 10, true}, {10, 10, false}, {10, 590, true}, {799, 10, true}, {790, 590, false},
                  {400, 300, false}},
                 "114");
    ExpectProbes(RegionOf(115, 800, 600, 50), {{790, 0, true}, {10, 599, true}, {10, 10, false}}, "115");
}

// 117: the 100 triangles of the grid, filled together, are exactly their union.
TEST(TriangleEffects, TriangularShredIsTheUnionOfItsHundredTriangles) {
    const struct {
        int w, h;
    } sizes[] = {{200, 100}, {97, 131}, {800, 600}};
    for (const auto size : sizes)
        for (int progress : {1, 13, 50, 51, 77, 99}) {
            const EffectSizes s = Sizes(size.w, size.h, progress);
            const int a = s.DX / 5;
            const int b = MulDiv(a, s.H, s.W);
            std::vector<Region> triangles;
            for (int r = 0; r < 10; ++r)
                for (int k = 0; k < 10; ++k) {
                    const int x0 = (s.W * k) / 10, y0 = (s.H * r) / 10;
                    triangles.push_back(TriangleRegion({x0, y0}, {x0 + a, y0}, {x0, y0 + b}));
                }
            EXPECT_EQ(RegionOf(117, size.w, size.h, progress), UnionOfRegions(std::move(triangles)))
                << size.w << "x" << size.h << " progress " << progress;
        }
    // At Progress 50 on 200 x 100 (a = 20, b = 10) each triangle fills the upper-left half of
    // its 20 x 10 cell.
    ExpectProbes(RegionOf(117, 200, 100, 50),
                 {{0, 0, true}, {18, 0, true}, {0, 8, true}, {19, 9, false}, {10, 5, false}, {180, 90, true},
                  {199, 99, false}},
                 "117 at 50");
    // Too narrow for a leg: nothing until the end.
    EXPECT_TRUE(RegionOf(117, 4, 3, 99).IsEmpty());
}

// Every region style with the steps the slideshow uses and odd, tiny sizes: valid regions,
// frames made only of old and new pixels at their own positions.
TEST(RegionEffects, TinyAndOddSizesWithEveryStep) {
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {2, 1}, {1, 9}, {9, 1}, {4, 4}, {6, 7}, {11, 5}, {13, 29}};
    for (const auto size : sizes) {
        const Bitmap picture = NumberedPicture(size.w, size.h, kNewTag);
        for (int style = 58; style <= 117; ++style)
            for (int step : {1, 2, 4, 6, 10, 100})
                for (int progress = 1; progress <= 99; progress += 7) {
                    RandSeed(std::uint64_t(progress));
                    const Region region = RegionOf(style, size.w, size.h, progress, step);
                    ASSERT_TRUE(region.IsValid()) << style;
                    Bitmap frame = NumberedPicture(size.w, size.h, kOldTag);
                    EffectTable[style].Proc(frame, picture, picture.Bounds(), step, progress);
                    for (int y = 0; y < size.h; ++y)
                        for (int x = 0; x < size.w; ++x) {
                            const Color24 c = frame.Pixel(x, y);
                            ASSERT_TRUE(c == OldAt(x, y) || c == NewAt(x, y))
                                << "style " << style << " step " << step << " progress " << progress;
                        }
                }
    }
}
