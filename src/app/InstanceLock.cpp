#include "InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

InstanceLock::InstanceLock(const std::string& path) {
    // Read-only: the file is only locked, never written. O_NONBLOCK: a planted FIFO must not
    // hold the start waiting for a writer. O_CLOEXEC: a program started from here (the web
    // browser of a link) must not inherit the lock and keep it after this process ends.
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return;

    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        result_ = held ? InstanceLockResult::HeldByAnotherInstance : InstanceLockResult::Unavailable;
        return;
    }
    fd_ = fd;
    result_ = InstanceLockResult::Acquired;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::string InstanceLockPath() {
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    // A variable left over from another session may name a folder that is gone.
    if (runtimeFolder != nullptr && runtimeFolder[0] == '/' && ::stat(runtimeFolder, &st) == 0 &&
        S_ISDIR(st.st_mode)) {
        std::string path = runtimeFolder;
        if (path.back() != '/') path += '/';
        return path + InstanceMutexName;
    }
    return std::string("/tmp/") + InstanceMutexName + "-" + std::to_string(::geteuid());
}
