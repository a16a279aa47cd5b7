#include "IntMath.h"

#include <gtest/gtest.h>

#include <climits>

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
