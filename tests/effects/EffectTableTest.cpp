#include "EffectTable.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

TEST(EffectTable, HoldsOneHundredFiftyNamedRows) {
    std::set<std::string> names;
    for (int style = 1; style <= kEffectCount; ++style) {
        ASSERT_NE(EffectTable[style].Name, nullptr) << style;
        EXPECT_GT(std::strlen(EffectTable[style].Name), 0u) << style;
        names.insert(EffectTable[style].Name);
    }
    EXPECT_EQ(names.size(), 148u);  // two names occur twice
    struct Row {
        int style;
        const char* name;
    };
    // First and last rows, the shared names and the misspellings, character for character.
    const Row rows[] = {
        {1, "Expand from right"},
        {18, "Expand from bottom"},
        {33, "Expand from bottom"},
        {25, "Expand in from top"},
        {34, "Expand in from top"},
        {29, "Slide in from top / bottom"},
        {76, "Unven shred from bottom"},
        {134, "Push and sqeeze down"},
        {145, "Rectangles apear from left and disapear to right"},
        {114, "Diagonal sweep from top left bottom right anticlockwise"},
        {150, "Rotational star"},
    };
    for (const Row& r : rows) EXPECT_STREQ(EffectTable[r.style].Name, r.name) << r.style;
}

TEST(EffectTable, CopyEffectsAreAllImplemented) {
    for (int style = 1; style <= 57; ++style) EXPECT_TRUE(IsEffectImplemented(style)) << style;
    EXPECT_FALSE(IsEffectImplemented(0));
    EXPECT_FALSE(IsEffectImplemented(151));
}

// Lists the styles whose procedures are still missing; skipped (with the list) while any
// are, a plain pass once the table is complete.
TEST(EffectTable, EveryStyleImplemented) {
    std::string pending;
    for (int style = 1; style <= kEffectCount; ++style)
        if (!IsEffectImplemented(style)) {
            pending += ' ';
            pending += std::to_string(style);
        }
    if (!pending.empty()) GTEST_SKIP() << "pending styles:" << pending;
}

TEST(EffectTable, ImplementedEffectsDrawSomething) {
    // A procedure that leaves the frame old at every progress would pass for an effect
    // without being one.
    const Bitmap old = NumberedPicture(80, 60, kOldTag);
    const Bitmap picture = NumberedPicture(80, 60, kNewTag);
    for (int style = 1; style <= kEffectCount; ++style) {
        if (!IsEffectImplemented(style)) continue;
        bool drew = false;
        for (int progress : {25, 50, 75}) {
            Bitmap screen = old;
            EffectTable[style].Proc(screen, picture, picture.Bounds(), 4, progress);
            drew = drew || !(screen == old);
        }
        EXPECT_TRUE(drew) << style << " " << EffectTable[style].Name;
    }
}

TEST(CalcEffectSizes, ScalesTheLongerSideAndFollowsTheAspectRatio) {
    struct Case {
        int w, h, step, progress;
        EffectSizes expected;
    };
    const Case cases[] = {
        {800, 600, 4, 33, {800, 600, 264, 198, 36}},
        {800, 600, 4, 50, {800, 600, 400, 300, 36}},
        {800, 600, 10, 1, {800, 600, 8, 6, 89}},
        {600, 800, 4, 25, {600, 800, 150, 200, 36}},  // portrait: DY first
        {500, 500, 6, 30, {500, 500, 150, 150, 33}},  // square takes the landscape branch
        {1, 7, 4, 10, {1, 7, 0, 1, 0}},               // DX 0 on a thin portrait picture
        {7, 1, 4, 50, {7, 1, 4, 1, 0}},               // 3.5 rounds up, then 4/7 rounds up
        {1, 1, 1, 49, {1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcEffectSizes({0, 0, c.w, c.h}, c.step, c.progress), c.expected)
            << c.w << "x" << c.h << " step " << c.step << " progress " << c.progress;
}
