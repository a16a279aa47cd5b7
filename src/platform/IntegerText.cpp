/*
 * Parses the settings' integer forms by hand: blanks, a sign, then "$" hexadecimal or decimal
 * digits running to the end of the text. ParseProfileInteger turns a leading "0x" into "$" and
 * reuses ParseInteger.
 */
#include "IntegerText.h"

#include <string>

namespace {

[[nodiscard]] int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i < text.size() && text[i] == '$') {
        ++i;
        if (i == text.size()) return std::nullopt;
        std::uint64_t value = 0;
        for (; i < text.size(); ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<std::uint64_t>(digit);
            // Checked after each digit, so the 64-bit sum never overflows; leading zeros still
            // pass.
            if (value > 0xFFFFFFFFull) return std::nullopt;
        }
        auto bits = static_cast<std::uint32_t>(value);
        // Negating wraps modulo 2^32, so "-$1" and "$FFFFFFFF" both give -1.
        if (negative) bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    // Empty text, blanks only, or a lone sign is no number.
    if (i == text.size()) return std::nullopt;
    // The magnitude limit is one larger for a negative number (-2147483648).
    const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit) return std::nullopt;
    }
    // The magnitude fits in 64 bits, so "-2147483648" negates to exactly the smallest int32 before
    // narrowing.
    const auto magnitude = static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> ParseProfileInteger(std::string_view text) {
    // Only text that starts with "0x" itself qualifies. "-0x10" and " 0x10" reach ParseInteger
    // unchanged and fail at the 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::string dollar = "$";
        dollar.append(text.substr(2));
        return ParseInteger(dollar);
    }
    return ParseInteger(text);
}
