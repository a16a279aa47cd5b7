/*
 * Parses the --effects argument into an EffectSet and writes a set back out in the settings file's
 * form. ParseEffectsArgument splits the text at commas. Each item is either one number or a range
 * split at a dash after its first character. StyleNumber checks every number, and BadList builds
 * the refusal, quoting the whole argument as given.
 */
#include "EffectChoice.h"

#include "MakerError.h"

#include <charconv>

namespace {

[[nodiscard]] std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // Once a non-blank is found, find_last_not_of can't fail. For example, " 5 " gives "5".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

[[nodiscard]] MakerError BadList(std::string_view text, const std::string& why) {
    return Refusal("--effects " + std::string(text) + ": " + why +
                   " (give style numbers 1 to 150 and ranges, as in 5,84,118 or 1-57)");
}

// A style number written in decimal digits only.
[[nodiscard]] int StyleNumber(std::string_view whole, std::string_view digits) {
    digits = TrimBlanks(digits);
    int value = 0;
    // from_chars accepts a leading "-" for an int, hence the explicit sign checks. An overflowing
    // value such as "99999999999" sets an error and is refused as no style number. Trimming here
    // means "5 - 9" reads as 5 to 9.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || digits.front() == '-' ||
        digits.front() == '+') {
        throw BadList(whole, "\"" + std::string(digits) + "\" is no style number");
    }
    if (value < kFirstTransitionStyle || value > kLastTransitionStyle)
        throw BadList(whole, "there is no style " + std::string(digits));
    return value;
}

}  // namespace

EffectSet AllTransitionStyles() {
    EffectSet all;
    for (int style = kFirstTransitionStyle; style <= kLastTransitionStyle; ++style) all.Include(style);
    return all;
}

EffectSet ParseEffectsArgument(std::string_view text) {
    std::string_view rest = TrimBlanks(text);
    // Only one trailing comma is dropped, so EffectListText's "5,84," reads back. With "5,," an
    // empty item is left, and it is refused.
    if (rest.ends_with(',')) rest.remove_suffix(1);
    EffectSet styles;
    while (true) {
        const auto comma = rest.find(',');
        const std::string_view item = TrimBlanks(rest.substr(0, comma));
        if (item.empty()) throw BadList(text, "an empty item");
        // The search starts at position 1, so a leading dash is not taken as a range. "-5" then
        // reaches StyleNumber and is refused, and "3--5" fails on its second part, "-5".
        const auto dash = item.find('-', 1);
        if (dash == std::string_view::npos) {
            styles.Include(StyleNumber(text, item));
        } else {
            const int first = StyleNumber(text, item.substr(0, dash));
            const int last = StyleNumber(text, item.substr(dash + 1));
            // "9-3" is refused; "7-7" includes 7 alone.
            if (first > last) throw BadList(text, "the range " + std::string(item) + " goes downward");
            for (int style = first; style <= last; ++style) styles.Include(style);
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return styles;
}

std::string EffectListText(const EffectSet& styles) {
    std::string text;
    // Each style is followed by a comma, in the order Styles() yields them; an empty set gives "".
    for (const int style : styles.Styles()) text += std::to_string(style) + ",";
    return text;
}
