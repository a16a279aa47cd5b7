#pragma once
// Helpers on files, paths and texts shared by the settings, the media lists, the show and the
// settings dialog. None keeps state, except the program's argument 0 set once at start-up.
//
// Paths: "/" is the separator. Entries written on Windows still yield their file names, so the
// helpers that take a file name apart also treat "\" and ":" as separators. A folder text ends
// in "/" (a final "\" is accepted as well).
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

// Argument 0 of the command line, set once at start-up before the first GetExeFolder.
void SetProgramArgument0(std::string argument0);
// The executable's full path: argument 0 made absolute (a program started through a symbolic
// link named after a screensaver keeps that name, and so finds its own settings file; a bare
// name is looked up on PATH), else the file /proc/self/exe names.
[[nodiscard]] std::string GetExePath();
// The folder of GetExePath(), ending in "/".
[[nodiscard]] std::string GetExeFolder();

// The whole text of the file with every line followed by CR LF (a line ends at CR, LF or
// CR LF; the last line gets its CR LF too); an empty text when the file does not exist or
// cannot be read.
[[nodiscard]] std::string ReadTextFile(const std::string& fileName);

// The name under which the desktop shows the file. Linux file managers show the real name, so
// this is the path itself.
[[nodiscard]] std::string ShellDisplayName(std::string_view path);

// Whether a regular file (following symbolic links) of that name exists.
[[nodiscard]] bool FileExists(const std::string& path);
// Whether a folder of that name exists; a final "\" counts as a separator.
[[nodiscard]] bool FolderExists(std::string_view path);
// Whether text ends in a folder separator ("/" or "\").
[[nodiscard]] bool EndsWithFolderSeparator(std::string_view text);
// The folder text ending in "/": a final "\" becomes "/", and "/" is added when neither ends it.
[[nodiscard]] std::string WithFolderSeparator(std::string_view folder);
