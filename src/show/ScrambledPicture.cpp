#include "ScrambledPicture.h"

#include "FileSystem.h"
#include "FileHelpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace {

// Scrambled pictures are read whole into memory, twice over with the copy on disk; larger
// files are refused rather than let exhaust the memory of an unattended show.
constexpr std::uint64_t kMaxScrambledBytes = std::uint64_t(256) << 20;

[[nodiscard]] std::vector<unsigned char> ReadAllBytes(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && static_cast<std::uint64_t>(st.st_size) > kMaxScrambledBytes)
        throw std::runtime_error("scrambled picture too large: " + path);
    // Only a regular file: a FIFO would block the show, a device never end.
    const std::optional<std::string> text = ReadFileBytes(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    return std::vector<unsigned char>(text->begin(), text->end());
}

// Writes all bytes to fd; false on any failure.
[[nodiscard]] bool WriteAll(int fd, const std::vector<unsigned char>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The extension of path's file name including its dot; empty when it has none.
[[nodiscard]] std::string FileExtension(const std::string& path) {
    const std::string name = ExtractFileName(path);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

[[nodiscard]] std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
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
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/')
        folders.push_back(WithFolderSeparator(runtime));
    const char* tmp = std::getenv("TMPDIR");
    folders.push_back(tmp != nullptr && tmp[0] == '/' ? WithFolderSeparator(tmp) : std::string("/tmp/"));
    return folders;
}

std::optional<std::string> WithUnscrambledCopy(const std::string& source, const std::string& tempImageFile,
                                               const std::function<void(const std::string& path)>& load) {
    auto bytes = ReadAllBytes(source);
    ComplementBytes(bytes);

    std::string baseName = ExtractFileName(tempImageFile);
    if (baseName.empty()) baseName = "tempimagefile";
    const std::string extension = FileExtension(source);
    for (const std::string& folder : TemporaryPictureFolders(tempImageFile)) {
        std::string pattern = folder + baseName + "XXXXXX" + extension;
        const int fd = ::mkstemps(pattern.data(), static_cast<int>(extension.size()));
        if (fd < 0) continue;
        const bool written = WriteAll(fd, bytes);
        ::close(fd);
        // A short write leaves a truncated picture, which the reader rejects like any
        // unreadable one.
        (void)written;
        try {
            load(pattern);
        } catch (...) {
            ::unlink(pattern.c_str());
            throw;
        }
        ::unlink(pattern.c_str());
        return pattern;
    }
    return std::nullopt;
}
