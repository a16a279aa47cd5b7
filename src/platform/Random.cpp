/*
 * Keeps one process-wide PCG32 generator and an optional fixed seed. Random draws from it, while
 * Randomize, RandSeed and FixRandomSeed set its state. Until one of them is called, the generator
 * runs from its built-in starting state, so an unseeded run repeats its sequence.
 */
#include "Random.h"

#include <chrono>

namespace {

// PCG32 (XSH RR): small, fast and the same sequence on every machine, unlike the standard
// library's distributions.
struct Pcg32 {
    std::uint64_t state = 0x853c49e6748fea9bULL;
    static constexpr std::uint64_t kIncrement = 0xda3e39cb94b95bdbULL;

    // The seed is added between two steps, so it is mixed through a full step before the first
    // output.
    void Seed(std::uint64_t seed) {
        state = 0;
        Next();
        state += seed;
        Next();
    }
    std::uint32_t Next() {
        const std::uint64_t old = state;
        state = old * 6364136223846793005ULL + kIncrement;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        // The mask keeps the left shift below 32 when rot is 0, where a shift by 32 would be
        // undefined.
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

Pcg32 generator;
std::optional<std::uint64_t> fixedSeed;

}  // namespace

int Random(int n) {
    if (n <= 0) return 0;
    // Lemire's multiply-and-reject: unbiased for every n.
    const auto bound = static_cast<std::uint32_t>(n);
    // threshold is 2^32 mod n. For n = 3 it is 1, so only a draw whose low word is 0 is rejected;
    // n = 1 gives threshold 0 and always returns 0.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint64_t m = static_cast<std::uint64_t>(generator.Next()) * bound;
        if (static_cast<std::uint32_t>(m) >= threshold) return static_cast<int>(m >> 32);
    }
}

void Randomize() {
    // While a fixed seed is in force, every Randomize restarts the same sequence.
    if (fixedSeed) {
        generator.Seed(*fixedSeed);
        return;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
    generator.Seed(static_cast<std::uint64_t>(now));
}

void RandSeed(std::uint64_t seed) { generator.Seed(seed); }

void FixRandomSeed(std::optional<std::uint64_t> seed) {
    fixedSeed = seed;
    // std::nullopt only clears the fixed seed; the current sequence goes on unchanged.
    if (seed) generator.Seed(*seed);
}
