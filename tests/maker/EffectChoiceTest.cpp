// The --effects argument and the settings file's form of a style list.
#include "EffectChoice.h"

#include "MakerError.h"

#include <gtest/gtest.h>

namespace {

// Items are single numbers or low-high ranges separated by commas, with spaces allowed around
// them. As "118,5,84,5" shows, the result comes back sorted with duplicates dropped.
TEST(EffectChoice, ReadsNumbersAndRanges) {
    struct Case {
        const char* text;
        std::vector<int> styles;
    } const cases[] = {
        {"5,84,118", {5, 84, 118}},
        {"118,5,84,5", {5, 84, 118}},
        {"1-4", {1, 2, 3, 4}},
        {"1-3,7,9-10", {1, 2, 3, 7, 9, 10}},
        {" 2 - 3 , 150 ", {2, 3, 150}},
        {"5,84,", {5, 84}},  // the settings file's own form
        {"7-7", {7}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseEffectsArgument(c.text).Styles(), c.styles) << c.text;
    }
    // The whole range 1-150 equals the full set, so styles run from 1 to 150.
    EXPECT_EQ(ParseEffectsArgument("1-150"), AllTransitionStyles());
}

// Out-of-range numbers, downward ranges, empty items, signs, other separators, hex and numbers too
// large to be a style are all refused.
TEST(EffectChoice, RefusesWhatNamesNoStyle) {
    struct Case {
        const char* text;
        const char* why;
    } const cases[] = {
        {"0", "there is no style 0"},
        {"151", "there is no style 151"},
        {"1-151", "there is no style 151"},
        {"-5", "\"-5\" is no style number"},
        {"5-1", "the range 5-1 goes downward"},
        {"5,,7", "an empty item"},
        {"", "an empty item"},
        {"fade", "\"fade\" is no style number"},
        {"5;7", "\"5;7\" is no style number"},
        {"0x10", "\"0x10\" is no style number"},
        {"99999999999", "\"99999999999\" is no style number"},
    };
    for (const Case& c : cases) {
        try {
            (void)ParseEffectsArgument(c.text);
            // Reaching here means a bad text was accepted.
            ADD_FAILURE() << "accepted \"" << c.text << "\"";
        } catch (const MakerError& error) {
            // Each refusal carries kMakerRefused and a message naming the reason.
            EXPECT_EQ(error.Status(), kMakerRefused);
            EXPECT_NE(std::string(error.what()).find(c.why), std::string::npos) << error.what();
        }
    }
}

TEST(EffectChoice, WritesTheFormTheRuntimeReads) {
    const EffectSet styles = ParseEffectsArgument("118,5,84");
    // The written form is sorted and ends every number with a comma, and ParseEffectList reads it
    // back to the same set.
    EXPECT_EQ(EffectListText(styles), "5,84,118,");
    EXPECT_EQ(ParseEffectList(EffectListText(AllTransitionStyles())), AllTransitionStyles());
    // An empty set is written as the empty string.
    EXPECT_EQ(EffectListText(EffectSet{}), "");
}

}  // namespace
