#include "ScrambledPicture.h"

#include "FileHelpers.h"
#include "FileSystem.h"
#include "SystemPaths.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Scrambled pictures are read whole into memory, twice over with the copy on disk; larger
// files are refused rather than let exhaust the memory of an unattended show.
constexpr std::uint64_t kMaxScrambledBytes = std::uint64_t(256) << 20;

[[nodiscard]] std::vector<unsigned char> ReadAllBytes(const std::string& path) {
    if (const auto size = RegularFileSize(path); size && *size > kMaxScrambledBytes)
        throw std::runtime_error("scrambled picture too large: " + path);
    // Only a regular file: a FIFO would block the show, a device never end.
    const std::optional<std::string> text = ReadFileBytes(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    return std::vector<unsigned char>(text->begin(), text->end());
}

// The extension of path's file name including its dot; empty when it has none.
[[nodiscard]] std::string FileExtension(const std::string& path) {
    const std::string name = ExtractFileName(path);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

[[nodiscard]] std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

void ComplementBytes(std::vector<unsigned char>& bytes) {
    for (auto& b : bytes) b = static_cast<unsigned char>(255 - b);
}

void UnscrambleFile(const std::string& Source, const std::string& Dest) {
    auto bytes = ReadAllBytes(Source);
    ComplementBytes(bytes);
    std::ofstream out(Dest, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> TemporaryPictureFolders(const std::string& tempImageFile) {
    std::vector<std::string> folders;
    if (const std::string own = FolderOf(tempImageFile); !own.empty()) folders.push_back(own);
    for (std::string& folder : TemporaryFolders()) folders.push_back(std::move(folder));
    return folders;
}

std::optional<std::string> WithUnscrambledCopy(const std::string& source, const std::string& tempImageFile,
                                               const std::function<void(const std::string& path)>& load) {
    auto bytes = ReadAllBytes(source);
    ComplementBytes(bytes);

    std::string baseName = ExtractFileName(tempImageFile);
    if (baseName.empty()) baseName = "tempimagefile";
    const std::string extension = FileExtension(source);
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (const std::string& folder : TemporaryPictureFolders(tempImageFile)) {
        const std::optional<std::string> copy = WriteFreshFile(folder, baseName, extension, content);
        if (!copy) continue;
        try {
            load(*copy);
        } catch (...) {
            RemoveFile(*copy);
            throw;
        }
        RemoveFile(*copy);
        return copy;
    }
    return std::nullopt;
}
