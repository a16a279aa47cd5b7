#pragma once
// Adding a made screensaver to the "programs:" resource of the user's ~/.xscreensaver. The
// resource's value spans lines joined by a final backslash, one program a line ending in "\n\";
// the new program goes first, and every other line of the file stays as it was, byte for byte.
#include <optional>
#include <string>
#include <string_view>

// The program's line in the resource: "TITLE"  PROGRAM -root \n\ (no line end).
[[nodiscard]] std::string XScreenSaverProgramLine(std::string_view title, std::string_view program);

// text (the file's whole content; empty for a missing file) with the program added at the start
// of the last "programs:" resource, which is added at the end when there is none; nothing when
// that resource lists the program's path already.
[[nodiscard]] std::optional<std::string> WithXScreenSaverProgram(std::string_view text, std::string_view title,
                                                                 std::string_view program);

// Throws a refusal when path exists but cannot be read as a file.
void CheckXScreenSaverFile(const std::string& path);

// Adds the program to the file, writing it atomically; false when it was listed already (the
// file is then left alone). Throws a failure when the file cannot be read or written.
bool AddToXScreenSaver(const std::string& path, std::string_view title, std::string_view program);
