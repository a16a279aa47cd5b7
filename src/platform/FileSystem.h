#pragma once
// What the program asks of the file system, without exceptions: the settings, shortcut and
// text files are optional and a failure to read one only means "no content". File names are
// UTF-8 on every system. posix/ and win32/ each implement this once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bytes of the regular file (following links); std::nullopt when it is missing, not a
// regular file or cannot be read.
[[nodiscard]] std::optional<std::string> ReadFileBytes(const std::string& fileName);

// The size in bytes of the regular file; std::nullopt when it is missing or no regular file.
[[nodiscard]] std::optional<std::uint64_t> RegularFileSize(const std::string& fileName);

// Whether a regular file (following symbolic links) of that name exists.
[[nodiscard]] bool FileExists(const std::string& path);
// Whether a folder of that name exists; a final separator is allowed.
[[nodiscard]] bool FolderExists(std::string_view path);

// The names (name and extension, no folder) of the files in folder that match mask, in the
// order the system's folder search returns them; folders, "." and ".." never appear, hidden
// files do. folder ends in a separator. An unreadable or missing folder gives no names.
[[nodiscard]] std::vector<std::string> FindFilesByMask(const std::string& folder, std::string_view mask);

// Replaces the file's whole content with bytes so that the file on disk is always either the
// old or the new version: a fresh temporary file beside the target (created exclusively, so no
// existing file or link is opened in its place) is written and flushed to disk, then moved over
// the target. A temporary file left by a replacement that was killed is removed by the next
// one. On Linux the target of a symbolic link is replaced rather than the link, and an existing
// file keeps its permission bits; on Windows a read-only file is refused. False, with the old
// file as it was, on any failure; the system's error code (errno, GetLastError) then says why:
// EISDIR or ERROR_ACCESS_DENIED for a target that cannot be replaced as a file.
[[nodiscard]] bool ReplaceFileContents(const std::string& fileName, std::string_view bytes);

// Writes bytes to a new file in folder (ending in a separator) named prefix, a part chosen here,
// then suffix. The file is created exclusively, so no existing file or link is ever opened in
// its place; on Linux only its owner may read it (mode 0600), on Windows it takes the folder's
// rights. Its full name; std::nullopt when the folder takes
// no new file. A short write leaves the file shorter, for its reader to reject.
[[nodiscard]] std::optional<std::string> WriteFreshFile(const std::string& folder, std::string_view prefix,
                                                        std::string_view suffix, std::string_view bytes);
// Deletes the file; false when it could not be deleted.
bool RemoveFile(const std::string& fileName);
