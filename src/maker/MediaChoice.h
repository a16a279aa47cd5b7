#pragma once
// The folders, pictures and music named on the command line, checked as the runtime will use
// them and turned into list entries: absolute paths, folders ending in "/".
#include <optional>
#include <string>
#include <vector>

// The absolute form of a path given on the command line: "." and repeated separators go; a
// path through ".." is resolved on the file system, since "a/link/.." need not be "a".
[[nodiscard]] std::string AbsolutePath(const std::string& path);

// The picture entry for a folder or a picture file. Throws a refusal for a path that does not
// exist, a folder without a JPEG, GIF or BMP file the picture reader accepts (the runtime shows
// only those of a folder), and a file the reader refuses.
[[nodiscard]] std::string PictureEntryFor(const std::string& source);

// The music entries for a file (itself) or a folder (its MP3 files, then its WAV, Ogg and FLAC
// files, each group sorted by name): the runtime plays a music entry as a file and never looks
// into a folder. Throws a refusal for a path that does not exist, anything but a regular file or
// a folder, and a folder without such files.
[[nodiscard]] std::vector<std::string> MusicEntriesFor(const std::string& source);

// Why the show could not read the picture file, or nothing when it can. Decodes the whole file
// at the smallest size its format offers.
[[nodiscard]] std::optional<std::string> PictureReadFailure(const std::string& file);
