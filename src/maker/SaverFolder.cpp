#include "SaverFolder.h"

#include "MakerError.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

[[nodiscard]] std::string SystemMessage(int error) { return std::strerror(error); }

// The folders of path that surely do not exist yet, outermost first. A folder whose state
// cannot be told is not counted: only what this run made may be removed again.
[[nodiscard]] std::vector<std::string> MissingFolders(const fs::path& path) {
    std::vector<std::string> missing;
    for (fs::path folder = path; !folder.empty() && folder != folder.parent_path(); folder = folder.parent_path()) {
        std::error_code error;
        if (fs::exists(folder, error) || error) break;
        missing.insert(missing.begin(), folder.string());
    }
    return missing;
}

void RemoveEmptyFolders(const std::vector<std::string>& folders) {
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) ::rmdir(folder->c_str());
}

// Renames the finished folder into place unless something took the target meanwhile (a plain
// rename would replace an empty folder there).
[[nodiscard]] bool RenameIntoPlace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the no-replace flag: check, then rename.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// mkdtemp makes the folder for its owner only; a screensaver folder gets the usual permissions.
[[nodiscard]] mode_t FolderMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0777 & ~mask;
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SaverFolder::SaverFolder(const std::string& target, const std::string& name, const std::string& runtime,
                         const std::function<void(const std::string& settingsFile)>& writeSettings)
    : target_(target), program_(target + "/" + name) {
    const fs::path parent = fs::path(target).parent_path();
    madeParents_ = MissingFolders(parent);
    std::error_code error;
    fs::create_directories(parent, error);
    if (error) {
        RemoveEmptyFolders(madeParents_);
        throw Failure("cannot make the folder " + Shown(parent.string()) + ": " + error.message());
    }

    std::string temporary = (parent / ("." + name + ".XXXXXX")).string();
    if (::mkdtemp(temporary.data()) == nullptr) {
        const int failure = errno;
        RemoveEmptyFolders(madeParents_);
        throw Failure("cannot make a folder in " + Shown(parent.string()) + ": " + SystemMessage(failure));
    }
    try {
        if (::symlink(runtime.c_str(), (temporary + "/" + name).c_str()) != 0)
            throw Failure("cannot link " + Shown(name) + " to " + Shown(runtime) + ": " + SystemMessage(errno));
        writeSettings(temporary + "/" + name + ".002");
        if (::chmod(temporary.c_str(), FolderMode()) != 0 || !RenameIntoPlace(temporary, target)) {
            if (errno == EEXIST || errno == ENOTEMPTY) throw Failure(Shown(target) + " appeared while it was being made");
            throw Failure("cannot put the screensaver in " + Shown(target) + ": " + SystemMessage(errno));
        }
    } catch (...) {
        fs::remove_all(temporary, error);
        RemoveEmptyFolders(madeParents_);
        throw;
    }
    SyncFolder(parent.string());
}

void SaverFolder::Undo() {
    std::error_code error;
    fs::remove_all(target_, error);
    RemoveEmptyFolders(madeParents_);
}
