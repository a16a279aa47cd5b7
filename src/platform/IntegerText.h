#pragma once
// Reading integers from settings text, with the rules of the original platform's text-to-number
// conversion: the settings files are written by a Windows tool and keep its number forms.
#include <cstdint>
#include <optional>
#include <string_view>

// Leading blanks, an optional sign, then decimal digits or "$" and hexadecimal digits, and
// nothing after them. Decimal must fit in 32 signed bits; hexadecimal may use all 32 bits
// ("$FFFFFFFF" is -1). Anything else is no number.
[[nodiscard]] std::optional<std::int32_t> ParseInteger(std::string_view text);

// A settings value: as ParseInteger, and also "0x"/"0X" followed by hexadecimal digits when the
// text is longer than the two prefix characters.
[[nodiscard]] std::optional<std::int32_t> ParseProfileInteger(std::string_view text);
