#pragma once
// Pictures stored scrambled: every byte b replaced by its complement 255 - b. The complement
// is its own inverse, so the same operation makes scrambled files.
//
// The picture reader takes a file name and picks the format by the extension, so a scrambled
// picture is unscrambled into a temporary file first. That file gets a fresh name that only
// this process creates (WriteFreshFile: created exclusively, never an existing file or a link,
// on Linux mode 0600), keeps the picture's extension, and is removed as soon as the picture is
// read.
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Reads the whole of source, complements every byte and writes the result to dest. A failure
// to read source throws std::runtime_error; a failure to write dest is ignored.
void UnscrambleFile(const std::string& Source, const std::string& Dest);

// Complements every byte in place.
void ComplementBytes(std::vector<unsigned char>& bytes);

// The folders tried for the temporary file, in order: the folder of tempImageFile (the
// program's folder), then the user's runtime folder, then the system's temporary folder.
[[nodiscard]] std::vector<std::string> TemporaryPictureFolders(const std::string& tempImageFile);

// Unscrambles source into a fresh temporary file whose name starts with the file name of
// tempImageFile and ends in source's extension, in the first folder of
// TemporaryPictureFolders that accepts it; calls load with its path, then removes it.
// Returns the path that was used (already removed), or std::nullopt when no folder accepted
// a file. A failure to read source throws std::runtime_error.
std::optional<std::string> WithUnscrambledCopy(const std::string& source, const std::string& tempImageFile,
                                               const std::function<void(const std::string& path)>& load);
