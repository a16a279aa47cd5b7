#pragma once
// What a screensaver's name, title and folder may hold. The name becomes a file name, and the
// path of the made program is written into a desktop entry's Exec line and into XScreenSaver's
// command line, both read by a shell-like parser: double quotes protect blanks and most signs
// there, but not ", \, $ and `, and no quoting carries a control character through a line.
#include <string_view>

// Whether text holds a control character or one of " \ $ `.
[[nodiscard]] bool HoldsUnquotableCharacter(std::string_view text);

// Throws a refusal unless name is a usable NAME: not empty, not "." or "..", no "/", no leading
// "-", nothing HoldsUnquotableCharacter finds.
void CheckScreensaverName(std::string_view name);

// Throws a refusal for an empty title or one HoldsUnquotableCharacter finds: the title is
// written between double quotes in ~/.xscreensaver, where \ starts an escape.
void CheckTitle(std::string_view title);

// Throws a refusal when the path of the made program holds what HoldsUnquotableCharacter finds.
void CheckProgramPath(std::string_view path);
