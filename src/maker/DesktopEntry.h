#pragma once
// The desktop entry through which the MATE and Xfce screensavers list a made screensaver, in
// the user's applications/screensavers folder, like the one installed for the sample.
#include <string>
#include <string_view>

// The file of the entry: DATA_HOME/applications/screensavers/NAME.desktop.
[[nodiscard]] std::string DesktopEntryPath(std::string_view dataHome, std::string_view name);

// The whole entry for the program (an absolute path) under the title.
[[nodiscard]] std::string DesktopEntryText(std::string_view title, std::string_view program);

// The value of the entry's Exec key for the program: the program run with -root.
[[nodiscard]] std::string DesktopExecValue(std::string_view program);

// A value of type string or localestring as desktop entries write it: \\ for a backslash, \n, \t
// and \r for those controls, \s for a leading blank (blanks after "=" are not part of a value).
[[nodiscard]] std::string DesktopStringValue(std::string_view text);

// Writes the entry, replacing an earlier entry for the same program. Throws a failure when it
// cannot be written.
void WriteDesktopEntry(const std::string& path, std::string_view title, std::string_view program);

// Throws a refusal when path holds a desktop entry for another program, which writing would lose.
void CheckDesktopEntryFree(const std::string& path, std::string_view program);
