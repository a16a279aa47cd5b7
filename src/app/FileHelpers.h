#pragma once
// Helpers on files, paths and texts shared by the settings, the media lists, the show and the
// settings dialog. None keeps state. What they ask of the system goes through FileSystem.h and
// SystemPaths.h, which this header hands on to its callers.
//
// Paths: FolderSeparator() is the separator ("/" on Linux, "\" on Windows). Entries written on
// the other system still yield their file names, so the helpers that take a file name apart
// treat "/", "\" and ":" as separators alike. A folder text ends in a separator.
#include "FileSystem.h"
#include "SystemPaths.h"

#include <string>
#include <string_view>
#include <vector>

// Fills list with the names (name and extension, no folder) of the folder's files that match
// mask, in the order the folder search returns them; folders, "." and ".." never appear.
// Hidden files are found. The mask uses "*" (any run of characters) and "?" (one character),
// compared ignoring ASCII letter case; "*.*" matches every name. A folder given without a final
// separator finds the same files.
void ListFiles(std::string_view folder, std::string_view mask, std::vector<std::string>& list);

// 1-based position of subText in text ignoring ASCII letter case; 0 when absent or when either
// text is empty.
[[nodiscard]] int PosText(std::string_view subText, std::string_view text);

// text with every character that occurs in charSet removed.
[[nodiscard]] std::string RemoveChars(std::string_view text, std::string_view charSet);

// The file name of path (after the last "/", "\" or ":") without its extension. The extension
// is the path's text from its last "." when no separator follows that "."; the result is the
// file name up to the first occurrence of that text, so "x.jpg.jpg" gives "x".
[[nodiscard]] std::string NameWithoutExt(std::string_view path);

// The file name of path: the part after its last "/", "\" or ":".
[[nodiscard]] std::string ExtractFileName(std::string_view path);

// The folder of GetExePath(), ending in FolderSeparator().
[[nodiscard]] std::string GetExeFolder();

// The whole text of the file with every line followed by CR LF (a line ends at CR, LF or
// CR LF; the last line gets its CR LF too); an empty text when the file does not exist or
// cannot be read.
[[nodiscard]] std::string ReadTextFile(const std::string& fileName);

// Whether text ends in a folder separator ("/" or "\").
[[nodiscard]] bool EndsWithFolderSeparator(std::string_view text);
// The folder text ending in FolderSeparator(): a final "/" or "\" becomes it, and it is added
// when neither ends the text.
[[nodiscard]] std::string WithFolderSeparator(std::string_view folder);
