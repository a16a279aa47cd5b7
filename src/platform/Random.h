#pragma once
// The program's one pseudo-random generator. Every random choice of the show (list shuffle,
// picture and style choice, music order, the random effects) draws from it, so a test or a
// tool that seeds it gets the same show twice.
#include <cstdint>
#include <optional>

// A uniform integer in 0..n-1; 0 when n is 0 or negative.
[[nodiscard]] int Random(int n);

// Reseeds from the clock, unless a fixed seed is in force (see FixRandomSeed).
void Randomize();

// Sets the generator's state from a seed; the same seed gives the same sequence.
void RandSeed(std::uint64_t seed);

// Tests and tools: while a fixed seed is in force, Randomize() reseeds with it instead of the
// clock, so code that reseeds on purpose stays repeatable. std::nullopt restores the clock.
void FixRandomSeed(std::optional<std::uint64_t> seed);
