#pragma once
// Reading a whole file without exceptions: the settings, shortcut and text files are optional
// and a failure to read one only means "no content".
#include <optional>
#include <string>

// The bytes of the regular file (following links); std::nullopt when it is missing, not a
// regular file or cannot be read.
[[nodiscard]] std::optional<std::string> ReadFileBytes(const std::string& fileName);
