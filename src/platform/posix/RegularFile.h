#pragma once
// Opening files named by lists and settings, which may name anything: only regular files are
// ever read.
#include <string>

// A read-only, close-on-exec descriptor of fileName (following links) when it names a regular
// file; -1 otherwise, with errno set (ENOENT when it is missing, EINVAL when it is a folder,
// device, FIFO or socket). A FIFO is opened without waiting for a writer, so a list entry that
// names one never blocks the caller.
[[nodiscard]] int OpenRegularFile(const std::string& fileName);
