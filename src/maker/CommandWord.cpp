/*
 * Quotes one command-line word only when it holds a character outside the plain set.
 */
#include "CommandWord.h"

#include <algorithm>

namespace {

[[nodiscard]] bool Plain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("/._+,:@=-").find(c) != std::string_view::npos;
}

}  // namespace

std::string CommandWord(std::string_view word) {
    // An empty word fails the empty() check and comes out as a pair of quotes, so it still stays
    // one argument.
    if (!word.empty() && std::all_of(word.begin(), word.end(), Plain)) return std::string(word);
    std::string quoted = "\"";
    for (const char c : word) {
        if (std::string_view("\"\\$`").find(c) != std::string_view::npos) quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}
