#pragma once
// A set of transition style numbers 0..151 (style numbers of the effect table; 0 is "no
// effect"), stored as 152 bits in 19 bytes: bit n%8 of byte n/8 stands for style n.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class EffectSet {
public:
    static constexpr int kStyleCount = 152;  // styles 0..151
    static constexpr int kByteCount = kStyleCount / 8;

    // Adds style; numbers outside 0..151 are ignored.
    void Include(int style);
    void Exclude(int style);
    [[nodiscard]] bool Contains(int style) const;
    [[nodiscard]] bool Empty() const;
    [[nodiscard]] int Count() const;
    // The styles in the set, ascending.
    [[nodiscard]] std::vector<int> Styles() const;
    [[nodiscard]] const std::array<std::uint8_t, kByteCount>& Bytes() const { return bits_; }

    friend bool operator==(const EffectSet&, const EffectSet&) = default;

private:
    std::array<std::uint8_t, kByteCount> bits_{};
};

// Reads an effect list: every item followed by a "," that reads as an integer (decimal, or
// hexadecimal after "$") in 0..151 joins the set; other items are ignored, and so is the text
// after the last ",". So "5,7," gives {5, 7} and "5,7" gives {5}.
[[nodiscard]] EffectSet ParseEffectList(std::string_view text);
