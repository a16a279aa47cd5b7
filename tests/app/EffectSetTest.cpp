#include "EffectSet.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* text;
    std::vector<int> expected;
};

const ParseCase kParseCases[] = {
    {"5,7,", {5, 7}},
    {"5,7", {5}},                      // text after the last comma is ignored
    {"3,4,x,200,-1,", {3, 4}},         // not a number, above 151, negative
    {"", {}},
    {",,,", {}},
    {"0,151,152,", {0, 151}},          // the range ends at 151
    {"$10,$ff,", {16}},                // "$" marks hexadecimal; 255 is out of range
    {"0x10,", {}},                     // "0x" is no prefix here
    {" 9,+8, 7 ,", {8, 9}},            // leading blanks and a sign are fine, trailing are not
    {"7,7,7,", {7}},
};

TEST(ParseEffectList, ReadsEveryNumberFollowedByAComma) {
    for (const ParseCase& c : kParseCases) {
        EXPECT_EQ(ParseEffectList(c.text).Styles(), c.expected) << '"' << c.text << '"';
    }
}

TEST(EffectSet, StyleNIsBitNMod8OfByteNDiv8) {
    EffectSet set;
    set.Include(0);
    set.Include(9);
    set.Include(151);
    set.Include(152);
    set.Include(-1);
    std::array<std::uint8_t, 19> expected{};
    expected[0] = 0x01;
    expected[1] = 0x02;
    expected[18] = 0x80;
    EXPECT_EQ(set.Bytes(), expected);
    EXPECT_EQ(set.Count(), 3);
    EXPECT_TRUE(set.Contains(151));
    EXPECT_FALSE(set.Contains(152));
    set.Exclude(9);
    EXPECT_FALSE(set.Contains(9));
    EXPECT_FALSE(set.Empty());
    EXPECT_TRUE(EffectSet{}.Empty());
}

}  // namespace
