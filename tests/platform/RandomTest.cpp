/*
 * Tests the seeded random helpers: the range of Random(n), repeatable sequences per seed, a fixed
 * seed for Randomize, and an even spread.
 */
#include "Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

// Range [0, n) up to 2^30; n of 0 or below gives 0.
TEST(Random, StaysInRangeAndTreatsEmptyRangeAsZero) {
    RandSeed(7);
    for (int n : {1, 2, 3, 10, 150, 1 << 30}) {
        for (int i = 0; i < 1000; ++i) {
            const int r = Random(n);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
        }
    }
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
}

TEST(Random, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 50; ++i) v.push_back(Random(1000));
        return v;
    };
    RandSeed(42);
    const auto first = draw();
    RandSeed(42);
    EXPECT_EQ(draw(), first);
    RandSeed(43);
    EXPECT_NE(draw(), first);
}

// The fixed seed is global state, so it is cleared at the end.
TEST(Random, FixedSeedMakesRandomizeRepeatable) {
    FixRandomSeed(5);
    Randomize();
    const int a = Random(1 << 20);
    Randomize();
    EXPECT_EQ(Random(1 << 20), a);
    FixRandomSeed(std::nullopt);
}

// 10000 hits expected per face; each must fall strictly between 9000 and 11000.
TEST(Random, RoughlyUniform) {
    RandSeed(1);
    std::array<int, 6> counts{};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[Random(6)];
    for (int c : counts) {
        EXPECT_GT(c, draws / 6 * 9 / 10);
        EXPECT_LT(c, draws / 6 * 11 / 10);
    }
}
