/*
 * Turns paths into keys for the settings file's list sections and checks the lists. ListEntryKey
 * writes each "=" as "**", then decodes the key as the runtime does and refuses the path when the
 * round trip differs. CheckListFits sums the key lengths against the buffer the runtime reads the
 * names through. WithoutRepeats drops paths that match an earlier one ignoring case.
 */
#include "ListEntries.h"

#include "MakerError.h"
#include "ProfileFile.h"
#include "TextCase.h"

#include <algorithm>

namespace {

// As the runtime decodes a key: left to right, without overlaps.
[[nodiscard]] std::string DecodedKey(std::string_view key) {
    std::string path;
    for (std::size_t i = 0; i < key.size(); ++i) {
        // Near the end, compare fails on the shorter tail, so a single last "*" is kept. Reading
        // left to right, "***" decodes to "=*".
        if (key.compare(i, 2, "**") == 0) {
            path += '=';
            ++i;
        } else {
            path += key[i];
        }
    }
    return path;
}

}  // namespace

std::string ListEntryKey(const std::string& path) {
    const auto refuse = [&path](const std::string& why) {
        return Refusal(Shown(path) + ": this path cannot be written in the settings file (" + why + ")");
    };
    if (path.find_first_of("\r\n") != std::string::npos) throw refuse("it holds a line break");
    if (path.find("://") != std::string::npos) throw refuse("\"://\" would make it a web address");
    if (path.ends_with(' ') || path.ends_with('\t')) throw refuse("it ends in a blank");
    std::string key;
    for (const char c : path) key += c == '=' ? std::string("**") : std::string(1, c);
    // The round trip catches stars. "a**b" would decode to "a=b", and "a*=b" becomes "a***b",
    // which decodes to "a=*b". Both are refused.
    if (DecodedKey(key) != path) throw refuse("\"*\" next to \"*\" or \"=\" would read as \"=\"");
    return key;
}

void CheckListFits(const std::vector<std::string>& keys, std::string_view what) {
    std::size_t length = 0;
    // Each key counts one terminating character, so the keys "ab" and "c" take 5.
    for (const std::string& key : keys) length += key.size() + 1;
    // One character of the buffer ends the whole list.
    const std::size_t room = ProfileFile::kKeyNameBufferSize - 1;
    if (length <= room) return;
    throw Refusal("the " + std::string(what) + " list is too long for the settings file: its " +
                  std::to_string(keys.size()) + " entries take " + std::to_string(length) + " of at most " +
                  std::to_string(room) + " characters; give a folder instead of single files, or fewer files");
}

std::vector<std::string> WithoutRepeats(const std::vector<std::string>& paths) {
    std::vector<std::string> unique;
    for (const std::string& path : paths) {
        const auto same = [&path](const std::string& held) { return EqualsIgnoringCase(held, path); };
        // Of "/A.jpg" and "/a.jpg", only the first one given is kept.
        if (std::none_of(unique.begin(), unique.end(), same)) unique.push_back(path);
    }
    return unique;
}
