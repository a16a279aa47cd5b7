#include "SafeAddress.h"

#include "TextCase.h"

#include <algorithm>

namespace {

[[nodiscard]] bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// Whether text starts with prefix, ignoring letter case.
[[nodiscard]] bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// A web address needs a host: the text after "//" must not be empty or start with the path,
// query or fragment.
[[nodiscard]] bool HasHost(std::string_view rest) {
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#' &&
           rest.front() != ' ';
}

}  // namespace

bool IsOpenableAddress(std::string_view address) {
    if (address.empty() || address.front() == ' ' || HasControlCharacter(address)) return false;
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (StartsWithIgnoringCase(address, scheme)) return HasHost(address.substr(scheme.size()));
    }
    constexpr std::string_view kMail = "mailto:";
    if (StartsWithIgnoringCase(address, kMail)) {
        const std::string_view rest = address.substr(kMail.size());
        return !rest.empty() && rest.front() != ' ';
    }
    return false;
}
