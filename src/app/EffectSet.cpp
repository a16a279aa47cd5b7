/*
 * Keeps the set as a bit array and answers every query from it: Include, Exclude and Contains pick
 * byte style/8 and bit style%8, Count adds up the set bits, and ParseEffectList builds a set from
 * comma-terminated text.
 */
#include "EffectSet.h"

#include "IntegerText.h"

#include <bit>

void EffectSet::Include(int style) {
    if (style < 0 || style >= kStyleCount) return;
    // Style 13, for example, sets bit 5 of byte 1, mask 0x20.
    bits_[static_cast<std::size_t>(style / 8)] |= static_cast<std::uint8_t>(1u << (style % 8));
}

void EffectSet::Exclude(int style) {
    if (style < 0 || style >= kStyleCount) return;
    bits_[static_cast<std::size_t>(style / 8)] &= static_cast<std::uint8_t>(~(1u << (style % 8)));
}

bool EffectSet::Contains(int style) const {
    if (style < 0 || style >= kStyleCount) return false;
    return (bits_[static_cast<std::size_t>(style / 8)] >> (style % 8)) & 1u;
}

bool EffectSet::Empty() const { return Count() == 0; }

int EffectSet::Count() const {
    int count = 0;
    for (const std::uint8_t byte : bits_) count += std::popcount(byte);
    return count;
}

std::vector<int> EffectSet::Styles() const {
    std::vector<int> styles;
    for (int style = 0; style < kStyleCount; ++style) {
        if (Contains(style)) styles.push_back(style);
    }
    return styles;
}

EffectSet ParseEffectList(std::string_view text) {
    EffectSet set;
    // Each pass consumes one item and its comma, so "5,x,7," gives {5, 7}; once no comma is left
    // the loop ends and the rest of the text stays unread.
    for (auto comma = text.find(','); comma != std::string_view::npos; comma = text.find(',')) {
        const auto number = ParseInteger(text.substr(0, comma));
        if (number && *number >= 0 && *number < EffectSet::kStyleCount) set.Include(*number);
        text.remove_prefix(comma + 1);
    }
    return set;
}
