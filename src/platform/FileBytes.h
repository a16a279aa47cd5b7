#pragma once
// Reading a whole file without exceptions: the settings, shortcut and text files are optional
// and a failure to read one only means "no content".
#include <optional>
#include <string>

// The bytes of the regular file (following links); std::nullopt when it is missing, not a
// regular file or cannot be read.
[[nodiscard]] std::optional<std::string> ReadFileBytes(const std::string& fileName);

// A read-only, close-on-exec descriptor of fileName (following links) when it names a regular
// file; -1 otherwise, with errno set (ENOENT when it is missing, EINVAL when it is a folder,
// device, FIFO or socket). A FIFO is opened without waiting for a writer, so a list entry that
// names one never blocks the caller.
[[nodiscard]] int OpenRegularFile(const std::string& fileName);
