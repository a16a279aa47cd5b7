/*
 * Checks the screensaver name, the title and the path of the made program before any of them is
 * written out. Each check throws a refusal whose message shows the offending text and the rule it
 * breaks.
 */
#include "NameRules.h"

#include "MakerError.h"

#include <string>

namespace {

// The signs that still act inside double quotes, so no quoting can carry them through.
constexpr std::string_view kUnquotable = "\"\\$`";
constexpr std::string_view kUnquotableList = "a control character or one of \" \\ $ `";

}  // namespace

bool HoldsUnquotableCharacter(std::string_view text) {
    for (const char c : text) {
        // The cast keeps bytes of 0x80 and above from turning negative, so UTF-8 text passes and
        // only bytes below 0x20 and 0x7F count as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || kUnquotable.find(c) != std::string_view::npos) return true;
    }
    return false;
}

void CheckScreensaverName(std::string_view name) {
    std::string quoted = Shown(name);
    quoted.insert(quoted.begin(), '"');
    quoted += '"';
    // The empty case is tested first, so name.front() further down always has a character to read.
    if (name.empty()) throw Refusal("the NAME of the screensaver is empty");
    if (name == "." || name == "..") throw Refusal("the NAME " + quoted + " names a folder, not a screensaver");
    if (name.find('/') != std::string_view::npos)
        throw Refusal("the NAME " + quoted + " holds \"/\"; give a plain name, and the folder with --into");
    if (name.front() == '-') throw Refusal("the NAME " + quoted + " starts with \"-\", which reads as an option");
    if (HoldsUnquotableCharacter(name))
        throw Refusal("the NAME " + quoted + " holds " + std::string(kUnquotableList) +
                      ", which the desktop entry and ~/.xscreensaver cannot hold");
}

void CheckTitle(std::string_view title) {
    if (title.empty()) throw Refusal("the --title is empty");
    if (HoldsUnquotableCharacter(title))
        throw Refusal("the --title \"" + Shown(title) + "\" holds " + std::string(kUnquotableList) +
                      ", which the desktop entry and ~/.xscreensaver cannot hold");
}

// Only the characters are checked here; the path's form and existence are not.
void CheckProgramPath(std::string_view path) {
    if (HoldsUnquotableCharacter(path))
        throw Refusal(Shown(path) + ": this path holds " + std::string(kUnquotableList) +
                      ", which the desktop entry and ~/.xscreensaver cannot hold; choose another folder with --into");
}
