#pragma once
// The program holds text as UTF-8; the system's wide-character calls take UTF-16. Bytes that
// are no UTF-8 become U+FFFD on the way in (no such file name can be made on Windows anyway).
#include <string>
#include <string_view>

[[nodiscard]] std::wstring Widen(std::string_view utf8);
[[nodiscard]] std::string Narrow(std::wstring_view utf16);
