#pragma once
// Integer arithmetic shared by the display engine and the effects.
#include <compare>
#include <cstdint>

// a * b / c with a 64-bit intermediate, rounded to the nearest integer with halves away from
// zero. Returns -1 when c is 0 or when the result does not fit in 32 bits.
[[nodiscard]] int MulDiv(int a, int b, int c);

// A real number rounded to the nearest integer, ties to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2), as the trigonometric effects round. Values beyond the int range are
// clamped to it; NaN gives 0.
[[nodiscard]] int RoundHalfEven(double value);

// An unsigned 128-bit value as two halves. 32-bit compilers have no 128-bit integer type, so the
// few products that outgrow 64 bits (scaling far beyond any frame, ellipses of huge radii) are
// taken in this form on every build, and a 32-bit program computes exactly what a 64-bit one does.
struct UInt128 {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;
    // High first: comparing the halves in order compares the values.
    friend auto operator<=>(const UInt128&, const UInt128&) = default;
};

// The exact product a * b.
[[nodiscard]] UInt128 MultiplyWide(std::uint64_t a, std::uint64_t b);

// a * b / c with the product taken exactly, truncated toward zero as integer division is.
// c must not be 0, and the quotient must fit in 64 bits.
[[nodiscard]] std::int64_t MulDivWide(std::int64_t a, std::int64_t b, std::int64_t c);
