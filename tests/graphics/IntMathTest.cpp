#include "IntMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cmath>

TEST(MulDiv, RoundsHalvesAwayFromZeroAndFlagsFailures) {
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {800, 33, 100, 264},   // 264 exactly
        {264, 600, 800, 198},  // 198 exactly
        {800, 4, 90, 36},      // 35.55.. rounds up
        {5, 1, 2, 3},          // 2.5 away from zero
        {-5, 1, 2, -3},        // -2.5 away from zero
        {5, -1, 2, -3},
        {-5, -1, 2, 3},
        {5, 1, -2, -3},
        {7, 1, 3, 2},          // 2.33 down
        {-7, 1, 3, -2},
        {8, 1, 3, 3},          // 2.67 up
        {0, 5, 7, 0},
        {1, 1, 0, -1},         // division by zero
        {0, 0, 0, -1},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // the 64-bit intermediate does not overflow
        {INT_MAX, 2, 1, -1},   // does not fit in 32 bits
        {INT_MIN, 1, 1, INT_MIN},
        {INT_MIN, -1, 1, -1},  // 2^31 does not fit
        {1000000, 1000000, 1000, 1000000000},
        {400, 500, 300, 667},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

TEST(RoundHalfEven, RoundsToNearestWithTiesToEven) {
    struct Case {
        double value;
        int expected;
    };
    const Case cases[] = {
        {0.0, 0},   {0.5, 0},    {1.5, 2},     {2.5, 2},         {3.5, 4},         {-0.5, 0},
        {-1.5, -2}, {-2.5, -2},  {2.4999, 2},  {2.5001, 3},      {-2.5001, -3},    {1e-17, 0},
        {1e12, 2147483647},      {-1e12, -2147483647 - 1},       {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

// The 128-bit helpers against literal results worked out in exact arithmetic, so that a 32-bit
// build (no 128-bit type) is held to the same numbers; where the compiler has a 128-bit integer,
// the literals and a sweep over edge values are checked against it as well.
constexpr std::int64_t kMax = INT64_MAX;
constexpr std::int64_t kMin = INT64_MIN;

TEST(MulDivWide, TruncatesTheExactQuotientTowardZero) {
    struct Case {
        std::int64_t a, b, c, expected;
    };
    const Case cases[] = {
        {(std::int64_t{1} << 33) + 1, (std::int64_t{1} << 32) + 3, std::int64_t{1} << 33, 4294967299},  // 2^65 product
        {kMax, kMax, kMax, kMax},
        {-kMax, kMax, kMax, -kMax},
        {kMax, kMax, -kMax, -kMax},
        {kMin, 1, 1, kMin},   // the most negative value passes through its magnitude
        {kMin, -1, -1, kMin},
        {kMin, 2, -4, 4611686018427387904},
        {kMax, 3, 7, 3952873730080618203},
        {-kMax, 3, 7, -3952873730080618203},
        {4294967295, 4294967295, 2, 9223372032559808512},  // largest 32-bit square, halved
        {4294967296, 4294967296, 4294967297, 4294967295},
        {-7, 1, 2, -3},  // toward zero, not down
        {7, -1, 2, -3},
        {0, -kMax, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDivWide(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
#if defined(__SIZEOF_INT128__)
        EXPECT_EQ(static_cast<std::int64_t>(static_cast<__int128>(c.a) * c.b / c.c), c.expected);
#endif
    }
}

TEST(MultiplyWide, GivesBothHalvesOfTheProduct) {
    struct Case {
        std::uint64_t a, b;
        UInt128 expected;
    };
    const Case cases[] = {
        {~std::uint64_t{0}, ~std::uint64_t{0}, {0xFFFFFFFFFFFFFFFE, 1}},  // every carry at once
        {std::uint64_t{1} << 32, std::uint64_t{1} << 32, {1, 0}},
        {0xFFFFFFFF, 0x100000001, {0, 0xFFFFFFFFFFFFFFFF}},
        {0xFFFFFFFF, 0xFFFFFFFF, {0, 0xFFFFFFFE00000001}},
        {std::uint64_t{1} << 63, 2, {1, 0}},
        {0, ~std::uint64_t{0}, {0, 0}},
        {0x123456789ABCDEF0, 0xFEDCBA9876543210, {0x121FA00AD77D7422, 0x236D88FE5618CF00}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MultiplyWide(c.a, c.b), c.expected) << std::hex << c.a << " * " << c.b;
        EXPECT_EQ(MultiplyWide(c.b, c.a), c.expected) << std::hex << c.b << " * " << c.a;
    }
    EXPECT_LT(MultiplyWide(~std::uint64_t{0}, 1), MultiplyWide(std::uint64_t{1} << 32, std::uint64_t{1} << 32));
}

#if defined(__SIZEOF_INT128__)
TEST(MulDivWide, AgreesWithTheCompilersWideIntegerOverEdgeValues) {
    const std::int64_t edges[] = {0,           1,          -1,          2,          3,          -3,
                                  0x7FFFFFFF,  0x80000000, 0xFFFFFFFF,  0x100000000, 0x100000001, -0x100000001,
                                  kMax / 3,    kMax - 1,   kMax,        kMin + 1,   kMin,       -(kMax / 5)};
    for (const std::int64_t a : edges)
        for (const std::int64_t b : edges)
            for (const std::int64_t c : edges) {
                if (c == 0) continue;
                const __int128 wide = static_cast<__int128>(a) * b / c;
                if (wide < kMin || wide > kMax) continue;  // outside the helper's range
                ASSERT_EQ(MulDivWide(a, b, c), static_cast<std::int64_t>(wide)) << a << " * " << b << " / " << c;
                const auto product = static_cast<unsigned __int128>(static_cast<std::uint64_t>(a)) * static_cast<std::uint64_t>(b);
                ASSERT_EQ(MultiplyWide(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)),
                          (UInt128{static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)}));
            }
}
#endif
