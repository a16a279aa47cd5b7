#pragma once
// Paths as keys of the settings file's list sections. A key cannot hold "=" (the runtime reads
// "**" in its place), a line break, or blanks at its ends (they are trimmed), and a key holding
// "://" is taken for a web address; the key names of one section are read through a buffer of
// ProfileFile::kKeyNameBufferSize characters, so a list must fit into it or its last entries are
// never seen.
#include <string>
#include <string_view>
#include <vector>

// The key the runtime reads back as path. Throws a refusal for a path no key can stand for.
[[nodiscard]] std::string ListEntryKey(const std::string& path);

// Throws a refusal when the keys, each counted with its terminating character, do not fit into
// the buffer the runtime reads a section's key names through. what names the list in the
// message ("picture", "music").
void CheckListFits(const std::vector<std::string>& keys, std::string_view what);

// paths without the repeats, first occurrences kept in order. Keys are matched ignoring letter
// case, so of two paths that differ only in case the settings file can hold the first only.
[[nodiscard]] std::vector<std::string> WithoutRepeats(const std::vector<std::string>& paths);
