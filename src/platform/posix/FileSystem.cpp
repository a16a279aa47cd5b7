// The file system through the Linux system calls.
#include "FileSystem.h"

#include "FileMask.h"
#include "RegularFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[nodiscard]] std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

[[nodiscard]] bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file that a save must replace: the target of a symbolic link rather than the link, so
// that a linked settings file stays linked.
[[nodiscard]] std::string ReplaceTarget(const std::string& fileName) {
    struct stat st {};
    if (::lstat(fileName.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(fileName.c_str(), resolved) != nullptr) return resolved;
    }
    return fileName;
}

// A save cut short by a kill or a power loss leaves its temporary file ".<base>.XXXXXX" behind;
// the next save removes such leftovers so that they never pile up. A second program saving the
// same file at the very same moment would lose its temporary file and fail its save, leaving
// the file on disk as it was.
void RemoveLeftoverTemporaries(const std::string& folder, const std::string& base) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const std::string prefix = "." + base + ".";
    constexpr std::size_t kRandomPartLength = 6;  // the XXXXXX of mkostemp
    const uid_t self = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + kRandomPartLength || !name.starts_with(prefix)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != self) continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& fileName) {
    const int fd = OpenRegularFile(fileName);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::optional<std::uint64_t> RegularFileSize(const std::string& fileName) {
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(std::string_view path) {
    if (path.empty()) return false;
    std::string folder(path);
    // A folder entry written on Windows ends in "\", which names no folder here.
    if (folder.back() == '\\') folder.back() = '/';
    if (folder.back() != '/') folder.push_back('/');
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> FindFilesByMask(const std::string& folder, std::string_view mask) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (!MatchesMask(name, mask)) continue;
        struct stat st {};
        // A link to a folder is a folder; a broken link is no file either.
        if (::stat((folder + std::string(name)).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

bool ReplaceFileContents(const std::string& fileName, std::string_view text) {
    const std::string target = ReplaceTarget(fileName);
    const std::string folder = FolderOf(target);
    const auto slash = target.rfind('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

    mode_t mode = 0;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) {
            errno = EISDIR;
            return false;
        }
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    RemoveLeftoverTemporaries(folder, base);
    // mkostemp creates the fresh name with O_CREAT | O_EXCL, so no existing file or link is
    // ever opened in its place.
    std::string pattern = folder + "/." + base + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(pattern.c_str(), target.c_str()) == 0;
    if (!ok) {
        const int failure = errno;
        ::unlink(pattern.c_str());
        errno = failure;
        return false;
    }
    // Make the rename itself durable; the new file is in place whether or not this succeeds.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

std::optional<std::string> WriteFreshFile(const std::string& folder, std::string_view prefix, std::string_view suffix,
                                          std::string_view bytes) {
    // mkstemps: O_CREAT | O_EXCL and mode 0600.
    std::string name = folder + std::string(prefix) + "XXXXXX" + std::string(suffix);
    const int fd = ::mkstemps(name.data(), static_cast<int>(suffix.size()));
    if (fd < 0) return std::nullopt;
    (void)WriteAll(fd, bytes);
    ::close(fd);
    return name;
}

bool RemoveFile(const std::string& fileName) { return ::unlink(fileName.c_str()) == 0; }
