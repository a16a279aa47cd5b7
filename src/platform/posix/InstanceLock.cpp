#include "InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <thread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds kLockRetryInterval(50);

// One attempt; 0 when locked, else the error (EWOULDBLOCK: held by another holder).
[[nodiscard]] int TryLock(int fd) {
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    return locked == 0 ? 0 : errno;
}

}  // namespace

InstanceLock::InstanceLock(const std::string& place, std::chrono::milliseconds wait) {
    // Read-only: the file is only locked, never written. O_NONBLOCK: a planted FIFO must not
    // hold the start waiting for a writer. O_CLOEXEC: a program started from here (the web
    // browser of a link) must not inherit the lock and keep it after this process ends.
    int fd;
    do {
        fd = ::open(place.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return;

    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    int error = TryLock(fd);
    while (error == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kLockRetryInterval);
        error = TryLock(fd);
    }
    if (error != 0) {
        const bool held = error == EWOULDBLOCK;
        ::close(fd);
        result_ = held ? InstanceLockResult::HeldByAnotherInstance : InstanceLockResult::Unavailable;
        return;
    }
    handle_ = fd;
    result_ = InstanceLockResult::Acquired;
}

InstanceLock::~InstanceLock() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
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
