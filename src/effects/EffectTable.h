#pragma once
// The 150 transition effects, keyed by style number.
#include "EffectContract.h"

#include <array>
#include <cassert>

inline constexpr int kEffectCount = 150;

struct TEffectTable {
    std::array<TEffect, kEffectCount> Entries;

    // The entry of style 1..150.
    [[nodiscard]] constexpr const TEffect& operator[](int style) const {
        assert(style >= 1 && style <= kEffectCount);
        return Entries[static_cast<std::size_t>(style - 1)];
    }
};

// A constant of the program, complete from start-up.
extern const TEffectTable EffectTable;

// Whether `style` is 1..150 and its procedure exists. A style whose row has no procedure yet
// must not be used as if it drew something: callers show such a style as pending.
[[nodiscard]] bool IsEffectImplemented(int style);
