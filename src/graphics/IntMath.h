#pragma once
// Integer arithmetic shared by the display engine and the effects.

// a * b / c with a 64-bit intermediate, rounded to the nearest integer with halves away from
// zero. Returns -1 when c is 0 or when the result does not fit in 32 bits.
[[nodiscard]] int MulDiv(int a, int b, int c);
