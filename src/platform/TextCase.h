#pragma once
// Letter-case rules of the settings files and file masks: only the ASCII letters A-Z and a-z
// have a case; every other byte compares as itself.
#include <string>
#include <string_view>

[[nodiscard]] char AsciiLower(char c);
[[nodiscard]] std::string AsciiLowerCase(std::string_view text);
[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Orders like strcmp on the lower-case forms; negative, 0 or positive.
[[nodiscard]] int CompareIgnoringCase(std::string_view a, std::string_view b);
