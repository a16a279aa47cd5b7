// Rectangles (145-148): even slats growing from their centre lines, united with uneven blinds
// across them.
#include "EffectTable.h"
#include "RectanglesEffects.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

TEST(RectanglesEffects, EachStyleCombinesItsTwoSets) {
    struct Case {
        int style;
        SlatAxis slatAxis;
        SlatAxis secondAxis;
        SlatOrigin secondOrigin;
    };
    const Case cases[] = {
        {145, SlatAxis::Rows, SlatAxis::Columns, SlatOrigin::NearEdge},
        {146, SlatAxis::Rows, SlatAxis::Columns, SlatOrigin::FarEdge},
        {147, SlatAxis::Columns, SlatAxis::Rows, SlatOrigin::NearEdge},
        {148, SlatAxis::Columns, SlatAxis::Rows, SlatOrigin::FarEdge},
    };
    for (const Case& c : cases) {
        const RectanglesSets sets = RectanglesSetsOf(TShowStyle(c.style));
        EXPECT_EQ(sets.Slats.Axis, c.slatAxis) << c.style;
        EXPECT_EQ(sets.Slats.Origin, SlatOrigin::CentreLine) << c.style;
        EXPECT_EQ(sets.Slats.Period, SlatPeriod::Even) << c.style;
        EXPECT_EQ(sets.Second.Axis, c.secondAxis) << c.style;
        EXPECT_EQ(sets.Second.Origin, c.secondOrigin) << c.style;
        EXPECT_EQ(sets.Second.Period, SlatPeriod::Growing) << c.style;
    }
}

TEST(RectanglesEffects, RegionIsTheUnionOfBothSets) {
    // 800 x 600, Step 4, p 50: slats every 16 rows centred on 8 + 16k, 8 tall; columns of
    // period DX = 400, 200 wide.
    const EffectSizes sizes = CalcEffectSizes({0, 0, 800, 600}, 4, 50);
    const Region region = RectanglesRegion(145, sizes, 50);
    EXPECT_TRUE(region.Contains(300, 4));    // in a slat
    EXPECT_FALSE(region.Contains(300, 3));   // between slats, between columns
    EXPECT_FALSE(region.Contains(300, 12));
    EXPECT_TRUE(region.Contains(100, 13));   // in the first column
    EXPECT_TRUE(region.Contains(599, 13));   // in the second column
    EXPECT_FALSE(region.Contains(600, 13));
    const Region mirrored = RectanglesRegion(146, sizes, 50);
    EXPECT_TRUE(mirrored.Contains(799, 13));
    EXPECT_FALSE(mirrored.Contains(500, 13));
    EXPECT_TRUE(mirrored.Contains(300, 13));
    EXPECT_TRUE(mirrored.Contains(500, 4));
}

TEST(RectanglesEffects, ZeroPeriodsStillAdvance) {
    // 7 x 1 at Step 4: StepExtent 0; at 5 also DX 0. One centred slat and one column over the
    // whole picture; the frame draws something once the shares reach a pixel.
    const Bitmap picture = NumberedPicture(7, 1, kNewTag);
    for (int style = 145; style <= 148; ++style) {
        Bitmap screen = NumberedPicture(7, 1, kOldTag);
        EffectTable[style].Proc(screen, picture, picture.Bounds(), 4, 5);
        Bitmap late = NumberedPicture(7, 1, kOldTag);
        EffectTable[style].Proc(late, picture, picture.Bounds(), 4, 90);
        EXPECT_FALSE(late == NumberedPicture(7, 1, kOldTag)) << style;
    }
}
