// The copy effects (styles 1-57): geometry as tables of planned rectangles, and probe pixels
// on pictures whose pixels name their source, so scaling and mirroring show.
#include "CopyEffects.h"
#include "EffectTable.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

namespace {

using Planner = CopyPlan (*)(TShowStyle, const EffectSizes&);

Planner PlannerOf(int style) {
    struct Family {
        Planner planner;
        std::initializer_list<int> styles;
    };
    static const Family families[] = {
        {SqueezePlan, {1, 2, 10, 18, 19, 27, 35, 36, 37, 38, 52}},
        {SlidePlan, {3, 4, 20, 21, 39, 40, 41, 42}},
        {RevealPlan, {5, 6, 11, 22, 23, 28, 43, 44, 45, 46, 53}},
        {ZoomInPlan, {7, 8, 9, 24, 25, 26, 47, 48, 49, 50, 51}},
        {SplitPlan, {12, 13, 29, 30, 54, 55, 56, 57}},
        {UnrollPlan, {14, 15, 31, 32}},
        {BuildUpPlan, {16, 17, 33, 34}},
    };
    for (const Family& f : families)
        for (int s : f.styles)
            if (s == style) return f.planner;
    return nullptr;
}

CopyPlan PlanOf(int style, int w, int h, int progress) {
    return PlannerOf(style)(TShowStyle(style), CalcEffectSizes({0, 0, w, h}, 4, progress));
}

Bitmap Frame(int style, int w, int h, int progress) {
    const Bitmap picture = NumberedPicture(w, h, kNewTag);
    Bitmap screen = NumberedPicture(w, h, kOldTag);
    EffectTable[style].Proc(screen, picture, picture.Bounds(), 4, progress);
    return screen;
}

constexpr Mirror kH = Mirror::Horizontally;
constexpr Mirror kV = Mirror::Vertically;

}  // namespace

TEST(CopyEffects, EveryCopyStyleHasAFamilyPlanner) {
    for (int style = 1; style <= 57; ++style) EXPECT_NE(PlannerOf(style), nullptr) << style;
}

TEST(CopyEffects, PlansOnLandscapePictures) {
    struct Case {
        int style, w, h, progress;
        CopyPlan expected;
    };
    const TRect full{0, 0, 800, 600};
    const Case cases[] = {
        // 800 x 600 at 50: DX 400, DY 300 (XC 200..600, YC 150..450, hx 200, hy 150).
        {1, 800, 600, 50, {{{400, 0, 800, 600}, full}}},
        {10, 800, 600, 50, {{{200, 0, 600, 600}, full}}},
        {27, 800, 600, 50, {{{0, 150, 800, 450}, full}}},
        {52, 800, 600, 50, {{{200, 150, 600, 450}, full}}},
        {38, 800, 600, 50, {{{0, 300, 400, 600}, full}}},
        // At 1: DX 8, DY 6.
        {1, 800, 600, 1, {{{792, 0, 800, 600}, full}}},
        {3, 800, 600, 1, {{{792, 0, 1592, 600}, full}}},
        {4, 800, 600, 1, {{{-792, 0, 8, 600}, full}}},
        {21, 800, 600, 1, {{{0, -594, 800, 6}, full}}},
        // At 30: DX 240, DY 180.
        {39, 800, 600, 30, {{{560, 420, 1360, 1020}, full}}},
        {41, 800, 600, 30, {{{-560, -420, 240, 180}, full}}},
        {11, 800, 600, 30, {{{280, 0, 520, 600}, {280, 0, 520, 600}}}},
        {44, 800, 600, 30, {{{0, 420, 240, 600}, {0, 420, 240, 600}}}},
        {9, 800, 600, 30, {{{-560, 0, 1360, 600}, {280, 0, 520, 600}}}},
        {26, 800, 600, 30, {{{0, -420, 800, 1020}, {0, 210, 800, 390}}}},
        {49, 800, 600, 30, {{{-560, -420, 800, 600}, {560, 420, 800, 600}}}},
        {51, 800, 600, 30, {{{-560, -420, 1360, 1020}, {280, 210, 520, 390}}}},
        // Split at 50 on 801 x 601: DX 401, DY 300; hx 200, hy 150, mx 400, my 300.
        {12, 801, 601, 50, {{{0, 0, 201, 601}, {0, 0, 201, 601}}, {{600, 0, 801, 601}, {600, 0, 801, 601}}}},
        {13, 801, 601, 50, {{{0, 0, 201, 601}, {0, 0, 401, 601}}, {{600, 0, 801, 601}, {400, 0, 801, 601}}}},
        {30, 801, 601, 50, {{{0, 0, 801, 151}, {0, 0, 801, 301}}, {{0, 450, 801, 601}, {0, 300, 801, 601}}}},
        {54, 801, 601, 50, {{{0, 0, 801, 150}, {0, 0, 801, 150}}, {{0, 451, 801, 601}, {0, 451, 801, 601}},
                            {{0, 0, 200, 601}, {0, 0, 200, 601}}, {{601, 0, 801, 601}, {601, 0, 801, 601}}}},
        {56, 801, 601, 50, {{{0, 0, 201, 151}, {0, 0, 401, 301}}, {{0, 451, 201, 601}, {0, 301, 401, 601}},
                            {{601, 451, 801, 601}, {401, 301, 801, 601}}, {{601, 0, 801, 151}, {401, 0, 801, 301}}}},
        {57, 801, 601, 50, {{{-200, 0, 201, 301}, {0, 0, 401, 301}}, {{399, -150, 801, 151}, {399, 0, 801, 301}},
                            {{601, 299, 1001, 601}, {401, 299, 801, 601}}, {{0, 451, 401, 751}, {0, 301, 401, 601}}}},
        // Unroll on 1000 x 500: at 50 DX 500, the roll W div 10 = 100 wide.
        {14, 1000, 500, 50, {{{500, 0, 600, 500}, {600, 0, 700, 500}, kH}, {{0, 0, 500, 500}, {0, 0, 500, 500}}}},
        {15, 1000, 500, 50, {{{400, 0, 500, 500}, {300, 0, 400, 500}, kH}, {{500, 0, 1000, 500}, {500, 0, 1000, 500}}}},
        // 31 at 10 on 1000 x 500: DY 50 < H div 5, so the roll is 25 tall.
        {31, 1000, 500, 10, {{{0, 50, 1000, 75}, {0, 75, 1000, 100}, kV}, {{0, 0, 1000, 50}, {0, 0, 1000, 50}}}},
        {32, 1000, 500, 10, {{{0, 425, 1000, 450}, {0, 400, 1000, 425}, kV}, {{0, 450, 1000, 500}, {0, 450, 1000, 500}}}},
        // Build-up at 25 on 800 x 600: DX 200, DY 150; strips of 40 and 30.
        {16, 800, 600, 25, {{{0, 0, 200, 600}, {0, 0, 200, 600}}, {{200, 0, 800, 600}, {200, 0, 240, 600}}}},
        {17, 800, 600, 25, {{{600, 0, 800, 600}, {600, 0, 800, 600}}, {{0, 0, 600, 600}, {560, 0, 600, 600}}}},
        {33, 800, 600, 25, {{{0, 0, 800, 150}, {0, 0, 800, 150}}, {{0, 150, 800, 600}, {0, 150, 800, 180}}}},
        {34, 800, 600, 25, {{{0, 450, 800, 600}, {0, 450, 800, 600}}, {{0, 0, 800, 450}, {0, 420, 800, 450}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanOf(c.style, c.w, c.h, c.progress), c.expected)
            << "style " << c.style << " on " << c.w << "x" << c.h << " at " << c.progress;
}

TEST(CopyEffects, PortraitPicturesGrowTheHeightFirst) {
    // 600 x 800 at 25: DY 200, DX 150.
    EXPECT_EQ(PlanOf(2, 600, 800, 25), (CopyPlan{{{0, 0, 150, 800}, {0, 0, 600, 800}}}));
    EXPECT_EQ(PlanOf(23, 600, 800, 25), (CopyPlan{{{0, 600, 600, 800}, {0, 600, 600, 800}}}));
}

TEST(CopyEffects, UnrollRollWidth) {
    struct Case {
        int extent, length, width;
    };
    const Case cases[] = {
        {100, 1000, 50},  // start: half the uncovered width
        {199, 1000, 99},  {200, 1000, 100},  // middle: a tenth of the picture
        {500, 1000, 100}, {800, 1000, 100},
        {801, 1000, 99},  // end: half the remaining width
        {900, 1000, 50},  {1000, 1000, 0},  {0, 1000, 0}, {0, 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(UnrollRollWidth(c.extent, c.length), c.width) << c.extent;
}

TEST(CopyEffects, BuildUpStripIsClampedToThePicture) {
    const EffectSizes late{800, 600, 780, 585, 36};
    EXPECT_EQ(BuildUpPlan(16, late).Copies()[1], (RectCopy{{780, 0, 800, 600}, {780, 0, 800, 600}}));
    EXPECT_EQ(BuildUpPlan(17, late).Copies()[1], (RectCopy{{0, 0, 20, 600}, {0, 0, 20, 600}}));
    EXPECT_EQ(BuildUpPlan(33, late).Copies()[1], (RectCopy{{0, 585, 800, 600}, {0, 585, 800, 600}}));
    EXPECT_EQ(BuildUpPlan(34, late).Copies()[1], (RectCopy{{0, 0, 800, 15}, {0, 0, 800, 15}}));
}

TEST(CopyEffects, ProbePixelsShowScalingAndMirroring) {
    // 100 x 50 at 50: DX 50, DY 25.
    struct Probe {
        int style, x, y;
        Color24 expected;
    };
    const Probe probes[] = {
        // 1: the whole picture squeezed into the right half, sampled under pixel centres.
        {1, 50, 0, NewAt(1, 0)},   {1, 75, 10, NewAt(51, 10)},  {1, 99, 49, NewAt(99, 49)},
        {1, 49, 7, OldAt(49, 7)},
        // 3: the left half of the picture, unscaled, at the right.
        {3, 50, 0, NewAt(0, 0)},   {3, 99, 20, NewAt(49, 20)},  {3, 49, 20, OldAt(49, 20)},
        // 5: uncovered in place.
        {5, 49, 3, NewAt(49, 3)},  {5, 50, 3, OldAt(50, 3)},
        // 9: the centre half (25..75) enlarged four times over a destination twice the width.
        {9, 0, 5, NewAt(37, 5)},   {9, 99, 5, NewAt(62, 5)},
        // 14: roll 10 wide at 50..60, mirroring the strip 60..70 over the span 49..61.
        {14, 49, 9, NewAt(49, 9)}, {14, 50, 9, NewAt(68, 9)},   {14, 55, 9, NewAt(64, 9)},
        {14, 60, 9, NewAt(60, 9)}, {14, 61, 9, OldAt(61, 9)},
        // 31 (DY 25, roll 5 over rows 25..30, mirroring rows 30..35 over the span 24..31).
        {31, 40, 24, NewAt(40, 24)}, {31, 40, 25, NewAt(40, 33)}, {31, 40, 30, NewAt(40, 30)},
        {31, 40, 31, OldAt(40, 31)},
        // 16: strip 50..55 stretched over 50..100.
        {16, 50, 4, NewAt(50, 4)}, {16, 70, 4, NewAt(52, 4)},   {16, 99, 4, NewAt(54, 4)},
        // 56: quarters squeezed into corners; the centre stays old.
        {56, 0, 0, NewAt(0, 1)},   {56, 99, 49, NewAt(99, 49)}, {56, 50, 25, OldAt(50, 25)},
    };
    for (const Probe& p : probes) {
        const Bitmap frame = Frame(p.style, 100, 50, 50);
        const Color24 got = frame.Pixel(p.x, p.y);
        EXPECT_EQ(got, p.expected) << "style " << p.style << " at " << p.x << "," << p.y << ": got (" << int(got.Red)
                                   << "," << int(got.Green) << "," << int(got.Blue) << ")";
    }
}

TEST(CopyEffects, SlidesChangeOnlyTheEnteringBlock) {
    // 39 at 30 on 80 x 60: DX 24, DY 18; only the bottom-right 24 x 18 block changes, showing
    // the picture's top-left block.
    const Bitmap frame = Frame(39, 80, 60, 30);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            const bool entered = x >= 56 && y >= 42;
            ASSERT_EQ(frame.Pixel(x, y), entered ? NewAt(x - 56, y - 42) : OldAt(x, y)) << x << "," << y;
        }
}

TEST(CopyEffects, ZeroExtentsDrawNothing) {
    // 1 x 7 at 10: DX 0, DY 1.
    const Bitmap old = NumberedPicture(1, 7, kOldTag);
    EXPECT_EQ(Frame(5, 1, 7, 10), old);   // reveal from the left: nothing uncovered
    EXPECT_EQ(Frame(3, 1, 7, 10), old);   // slide: nothing entered
    const Bitmap top = Frame(22, 1, 7, 10);  // reveal from the top: one row
    EXPECT_EQ(top.Pixel(0, 0), NewAt(0, 0));
    EXPECT_EQ(top.Pixel(0, 1), OldAt(0, 1));
}

TEST(CopyEffects, DrawOnlyNewPicturePixelsAndRepeatThemselves) {
    // Every frame pixel is either the old pixel of the same place or a pixel of the new
    // picture; the same call twice gives the same frame.
    for (int style = 1; style <= 57; ++style)
        for (int progress : {1, 13, 50, 77, 99}) {
            const Bitmap frame = Frame(style, 80, 60, progress);
            ASSERT_EQ(Frame(style, 80, 60, progress), frame) << style;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 80; ++x) {
                    const Color24 p = frame.Pixel(x, y);
                    ASSERT_TRUE(p == OldAt(x, y) || p.Blue == kNewTag) << style << " at " << progress;
                }
        }
}

TEST(CopyEffects, SharedNamesAreDifferentEffects) {
    // 18 squeezes the whole picture into the bottom band; 33 uncovers the top band and smears
    // a strip below it.
    EXPECT_NE(PlanOf(18, 800, 600, 40), PlanOf(33, 800, 600, 40));
    EXPECT_NE(Frame(25, 80, 60, 40), Frame(34, 80, 60, 40));
}
