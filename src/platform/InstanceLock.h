#pragma once
// The single-instance lock: while one instance of the program runs (show, preview or settings
// dialog), every further start ends at once. The lock goes with the process: the system
// releases it when the process ends, however it ends, so a crashed instance never blocks the
// next start.
//
// Linux (posix/): an exclusive flock on a file named InstanceMutexName in the user's runtime
// folder ($XDG_RUNTIME_DIR), else on a per-user file in /tmp. The file itself stays; it holds
// nothing. /tmp is shared by every user, so the file is opened without following a symbolic
// link and is used only when it is a regular file owned by this user; a file that fails these
// checks is not touched and the program runs without the lock.
//
// Windows (win32/): the named mutex InstanceMutexName, not initially owned; the system's
// answer that it already existed means another instance holds it.
#include <chrono>
#include <cstdint>
#include <string>

inline constexpr const char* InstanceMutexName = "tovalinscreensaverimage";

enum class InstanceLockResult {
    Acquired,              // this process holds the lock now
    HeldByAnotherInstance, // another process holds it: end at once
    Unavailable,           // no lock file could be used; run without the lock
};

class InstanceLock {
public:
    // Takes the lock named by place (InstanceLockPath(); Linux: opens the lock file there,
    // creating it with mode 0600), trying for up to wait (0: once, without waiting). A
    // screensaver host may start the next run while the last is still ending; a short wait
    // lets the new one follow instead of ending at once.
    explicit InstanceLock(const std::string& place, std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    [[nodiscard]] InstanceLockResult Result() const { return result_; }

private:
    std::intptr_t handle_ = -1;  // the lock file's descriptor, or the mutex's handle
    InstanceLockResult result_ = InstanceLockResult::Unavailable;
};

// Where the lock lives. Linux: "$XDG_RUNTIME_DIR/tovalinscreensaverimage" when that variable
// names an existing folder by an absolute path, else "/tmp/tovalinscreensaverimage-<user id>".
// Windows: the mutex's name, InstanceMutexName.
[[nodiscard]] std::string InstanceLockPath();
