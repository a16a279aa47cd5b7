// Blinds (136-141): slats of a fixed period opening to p percent of it.
#include "BlindEffects.h"
#include "EffectTable.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr SlatSet kEvenColumns{SlatAxis::Columns, SlatOrigin::NearEdge, SlatPeriod::Even};
constexpr SlatSet kEvenRows{SlatAxis::Rows, SlatOrigin::NearEdge, SlatPeriod::Even};
constexpr SlatSet kGrowingColumns{SlatAxis::Columns, SlatOrigin::NearEdge, SlatPeriod::Growing};
constexpr SlatSet kGrowingColumnsFromRight{SlatAxis::Columns, SlatOrigin::FarEdge, SlatPeriod::Growing};
constexpr SlatSet kGrowingRows{SlatAxis::Rows, SlatOrigin::NearEdge, SlatPeriod::Growing};
constexpr SlatSet kGrowingRowsFromBottom{SlatAxis::Rows, SlatOrigin::FarEdge, SlatPeriod::Growing};
constexpr SlatSet kCentredRows{SlatAxis::Rows, SlatOrigin::CentreLine, SlatPeriod::Even};

}  // namespace

TEST(BlindEffects, Blind136WithStep4IsPeriod22) {
    const EffectSizes sizes = CalcEffectSizes({0, 0, 800, 600}, 4, 50);
    ASSERT_EQ(sizes.StepExtent, 36);
    EXPECT_EQ(SlatPeriodOf(kEvenColumns, sizes), 22);
    const std::vector<TRect> slats = SlatRects(kEvenColumns, sizes, 50);
    ASSERT_EQ(slats.size(), 37u);  // x = 0, 22, ..., 792
    for (std::size_t k = 0; k < slats.size(); ++k)
        EXPECT_EQ(slats[k], (TRect{int(k) * 22, 0, int(k) * 22 + 11, 600})) << k;
    const Region region = BlindRegion(136, sizes, 50);
    EXPECT_TRUE(region.Contains(0, 0));
    EXPECT_TRUE(region.Contains(10, 599));
    EXPECT_FALSE(region.Contains(11, 300));
    EXPECT_TRUE(region.Contains(799, 0));  // the last slat, 792..803, reaches past the frame
    EXPECT_FALSE(region.Contains(791, 0));
}

TEST(BlindEffects, SlatsOfEachKind) {
    struct Case {
        const char* what;
        SlatSet set;
        EffectSizes sizes;
        int p;
        std::vector<TRect> expected;
    };
    const Case cases[] = {
        // 800 x 600, Step 4: H div 36 = 16.
        {"137 rows", kEvenRows, CalcEffectSizes({0, 0, 800, 600}, 4, 50), 50,
         {{0, 0, 800, 8}, {0, 16, 800, 24}}},
        // At 50: DX 400, DY 300.
        {"138 from the left", kGrowingColumns, CalcEffectSizes({0, 0, 800, 600}, 4, 50), 50,
         {{0, 0, 200, 600}, {400, 0, 600, 600}}},
        {"139 from the right", kGrowingColumnsFromRight, CalcEffectSizes({0, 0, 800, 600}, 4, 50), 50,
         {{600, 0, 800, 600}, {200, 0, 400, 600}, {-200, 0, 0, 600}}},
        {"140 from the top", kGrowingRows, CalcEffectSizes({0, 0, 800, 600}, 4, 50), 50,
         {{0, 0, 800, 150}, {0, 300, 800, 450}}},
        {"141 from the bottom", kGrowingRowsFromBottom, CalcEffectSizes({0, 0, 800, 600}, 4, 50), 50,
         {{0, 450, 800, 600}, {0, 150, 800, 300}, {0, -150, 800, 0}}},
        // Centre lines every 16 rows from 8, half height (50 * 16) div 200 = 4.
        {"145 slats", kCentredRows, CalcEffectSizes({0, 0, 800, 600}, 4, 50), 50,
         {{0, 4, 800, 12}, {0, 20, 800, 28}}},
    };
    for (const Case& c : cases) {
        const std::vector<TRect> slats = SlatRects(c.set, c.sizes, c.p);
        ASSERT_GE(slats.size(), c.expected.size()) << c.what;
        for (std::size_t k = 0; k < c.expected.size(); ++k) EXPECT_EQ(slats[k], c.expected[k]) << c.what << " " << k;
    }
}

TEST(BlindEffects, LastSlatsStopAtTheFrame) {
    const EffectSizes sizes = CalcEffectSizes({0, 0, 800, 600}, 4, 50);
    EXPECT_EQ(SlatRects(kEvenRows, sizes, 50).back(), (TRect{0, 592, 800, 600}));         // 37 * 16 = 592
    EXPECT_EQ(SlatRects(kCentredRows, sizes, 50).back(), (TRect{0, 596, 800, 604}));      // top 596 < 600
    EXPECT_EQ(SlatRects(kGrowingColumnsFromRight, sizes, 50).size(), 3u);                  // 800, 400, 0
}

// A zero period stands for one period over the whole side: one slat opening like a reveal,
// so the frame still advances and no loop steps by 0.
TEST(BlindEffects, ZeroPeriodsBecomeOneSlatOverTheWholeSide) {
    struct Case {
        const char* what;
        SlatSet set;
        EffectSizes sizes;
        int p;
        std::vector<TRect> expected;
    };
    const EffectSizes noExtents{100, 50, 0, 0, 0};  // DX, DY and StepExtent all 0
    const Case cases[] = {
        {"StepExtent 0", kEvenColumns, noExtents, 50, {{0, 0, 50, 50}}},
        {"StepExtent 0, rows", kEvenRows, noExtents, 30, {{0, 0, 100, 15}}},
        // Step 100 on 800 x 600: StepExtent 889 exceeds both sides.
        {"side shorter than StepExtent", kEvenRows, CalcEffectSizes({0, 0, 800, 600}, 100, 40), 40, {{0, 0, 800, 240}}},
        {"DX 0", kGrowingColumns, noExtents, 50, {{0, 0, 50, 50}}},
        {"DX 0 from the right", kGrowingColumnsFromRight, noExtents, 50, {{50, 0, 100, 50}, {-50, 0, 0, 50}}},
        {"DY 0", kGrowingRows, noExtents, 50, {{0, 0, 100, 25}}},
        {"DY 0 from the bottom", kGrowingRowsFromBottom, noExtents, 50, {{0, 25, 100, 50}, {0, -25, 100, 0}}},
        {"centred, StepExtent 0", kCentredRows, noExtents, 50, {{0, 13, 100, 37}}},
    };
    for (const Case& c : cases) EXPECT_EQ(SlatRects(c.set, c.sizes, c.p), c.expected) << c.what;
}

TEST(BlindEffects, FramesOnThePixelFixture) {
    // 80 x 60, Step 4: StepExtent 4, period 20; at 50 each slat is 10 wide.
    const Bitmap picture = NumberedPicture(80, 60, kNewTag);
    Bitmap screen = NumberedPicture(80, 60, kOldTag);
    EffectTable[136].Proc(screen, picture, picture.Bounds(), 4, 50);
    for (int x = 0; x < 80; ++x)
        EXPECT_EQ(screen.Pixel(x, 33), x % 20 < 10 ? NewAt(x, 33) : OldAt(x, 33)) << x;
}

TEST(BlindEffects, WithoutAPeriodTheFrameStillAdvances) {
    // 7 x 1 at Step 4: StepExtent 0, so 136 has no period; at 50 DX is 4 but DY is 1, so 140's
    // period is 1 and its slats stay shut, while 136 opens as one slat from the left edge.
    const Bitmap picture = NumberedPicture(7, 1, kNewTag);
    Bitmap screen = NumberedPicture(7, 1, kOldTag);
    EffectTable[136].Proc(screen, picture, picture.Bounds(), 4, 50);
    for (int x = 0; x < 7; ++x) EXPECT_EQ(screen.Pixel(x, 0), x < 3 ? NewAt(x, 0) : OldAt(x, 0)) << x;
    // Step 100 on 80 x 60: StepExtent 89 exceeds both sides; 137 opens one slat from the top.
    Bitmap rows = NumberedPicture(80, 60, kOldTag);
    EffectTable[137].Proc(rows, NumberedPicture(80, 60, kNewTag), {0, 0, 80, 60}, 100, 25);
    for (int y = 0; y < 60; ++y) EXPECT_EQ(rows.Pixel(5, y), y < 15 ? NewAt(5, y) : OldAt(5, y)) << y;
}
