/*
 * Matches a name against a wildcard mask in one greedy pass that remembers only the last "*" seen.
 */
#include "FileMask.h"

#include "TextCase.h"

// Backtracking on the last "*" only, which is enough for a linear-time match.
bool MatchesMask(std::string_view name, std::string_view mask) {
    if (mask == "*.*" || mask == "*") return true;
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t starMask = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() &&
                   (mask[m] == '?' || AsciiLower(mask[m]) == AsciiLower(name[n]))) {
            ++n;
            ++m;
        } else if (starMask != std::string_view::npos) {
            // On a mismatch after a star, the star takes one more name character. For name "a.b"
            // and mask "*b", the star takes "a", then "a.", and then "b" matches.
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}
