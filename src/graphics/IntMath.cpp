#include "IntMath.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The magnitude of v; the most negative value has one as well in 64 unsigned bits.
[[nodiscard]] std::uint64_t Magnitude(std::int64_t v) {
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// The low 64 bits of n / d (d > 0), by long division one bit at a time. Only products beyond 64
// bits come here, which no frame-sized copy makes, so plainness wins over speed.
[[nodiscard]] std::uint64_t DivideWide(UInt128 n, std::uint64_t d) {
    std::uint64_t remainder = 0;
    std::uint64_t quotient = 0;
    for (int bit = 127; bit >= 0; --bit) {
        // The remainder stays below d, so after the shift it is below 2d: the bit shifted out
        // (carry) means it is at least 2^64 and so at least d; the subtraction wraps correctly.
        const bool carry = (remainder >> 63) != 0;
        const std::uint64_t next = bit >= 64 ? (n.High >> (bit - 64)) & 1 : (n.Low >> bit) & 1;
        remainder = (remainder << 1) | next;
        quotient <<= 1;
        if (carry || remainder >= d) {
            remainder -= d;
            quotient |= 1;
        }
    }
    return quotient;
}

}  // namespace

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t divisor = c;
    std::int64_t quotient = product / divisor;
    const std::int64_t remainder = product % divisor;
    const std::int64_t absRemainder = remainder < 0 ? -remainder : remainder;
    const std::int64_t absDivisor = divisor < 0 ? -divisor : divisor;
    if (2 * absRemainder >= absDivisor) quotient += ((product < 0) != (divisor < 0)) ? -1 : 1;
    if (quotient < std::numeric_limits<std::int32_t>::min() ||
        quotient > std::numeric_limits<std::int32_t>::max())
        return -1;
    return static_cast<int>(quotient);
}

int RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    // The default rounding mode is to nearest with ties to even; nearbyint follows it and
    // raises no inexact exception.
    const double rounded = std::nearbyint(value);
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

UInt128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kHalf = 0xFFFFFFFFu;
    if (((a | b) >> 32) == 0) return {0, a * b};
    // Schoolbook on 32-bit halves: a * b = (aH bH) 2^64 + (aH bL + aL bH) 2^32 + aL bL.
    const std::uint64_t aL = a & kHalf, aH = a >> 32;
    const std::uint64_t bL = b & kHalf, bH = b >> 32;
    const std::uint64_t low = aL * bL;
    const std::uint64_t cross1 = aH * bL;
    const std::uint64_t cross2 = aL * bH;
    // Sum of the middle column; each term is below 2^32, so this cannot overflow.
    const std::uint64_t middle = (low >> 32) + (cross1 & kHalf) + (cross2 & kHalf);
    return {aH * bH + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32), (middle << 32) | (low & kHalf)};
}

std::int64_t MulDivWide(std::int64_t a, std::int64_t b, std::int64_t c) {
    const UInt128 product = MultiplyWide(Magnitude(a), Magnitude(b));
    const std::uint64_t divisor = Magnitude(c);
    const std::uint64_t quotient = product.High == 0 ? product.Low / divisor : DivideWide(product, divisor);
    const bool negative = ((a < 0) != (b < 0)) != (c < 0);
    // Two's complement by hand: the negative quotient's bits are those of 0 - quotient.
    return static_cast<std::int64_t>(negative ? 0 - quotient : quotient);
}
