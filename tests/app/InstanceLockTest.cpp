/*
 * Checks the single-instance lock, which is held on a file. A second holder, in another process or
 * the same one, is refused while the first lives, and a waiting start can take over within its
 * timeout. The lock is taken only on a regular file owned by the user, never through a symbolic
 * link. InstanceLockPath picks where that file lives from XDG_RUNTIME_DIR. Results seen by other
 * processes come back through a forked child's exit code.
 */
#include "InstanceLock.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The lock as another process sees it: its result, reported through the exit code of a child.
InstanceLockResult AcquireInChildProcess(const std::string& path) {
    // The child builds the lock and ends with _exit, which skips the atexit handlers and stdio
    // flushing it shares with the test process, so the result as exit status is all it reports.
    // This needs the result values to fit in 0 to 255.
    const pid_t child = ::fork();
    if (child == 0) {
        const InstanceLock lock(path);
        ::_exit(static_cast<int>(lock.Result()));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that did not exit normally fails here instead of handing back a made-up result.
    EXPECT_TRUE(WIFEXITED(status));
    return static_cast<InstanceLockResult>(WEXITSTATUS(status));
}

TEST(InstanceLock, ASecondProcessIsRefusedWhileTheFirstHoldsTheLock) {
    TempFolder folder;
    const std::string path = folder / InstanceMutexName;
    {
        const InstanceLock first(path);
        ASSERT_EQ(first.Result(), InstanceLockResult::Acquired);
        // While first lives, another process is refused.
        EXPECT_EQ(AcquireInChildProcess(path), InstanceLockResult::HeldByAnotherInstance);
        // A second open in the same process is another lock holder as well.
        EXPECT_EQ(InstanceLock(path).Result(), InstanceLockResult::HeldByAnotherInstance);
    }
    // Once first is destroyed the lock is free again, yet the lock file stays on disk.
    EXPECT_EQ(AcquireInChildProcess(path), InstanceLockResult::Acquired)
        << "the lock ends with its holder";
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(InstanceLock, AWaitingStartFollowsAHolderThatEndsInTimeAndOtherwiseGivesUp) {
    using std::chrono::milliseconds;
    TempFolder folder;
    const std::string path = folder / InstanceMutexName;
    {
        // The holder sits in an optional so the thread can end it with reset after 200 ms, while
        // next waits up to 2000 ms on the main thread.
        auto holder = std::make_optional<InstanceLock>(path);
        ASSERT_EQ(holder->Result(), InstanceLockResult::Acquired);
        std::thread ending([&holder] {
            std::this_thread::sleep_for(milliseconds(200));
            holder.reset();
        });
        const InstanceLock next(path, milliseconds(2000));
        // The thread captures holder by reference, so joining before the check keeps holder alive
        // until the thread is done with it.
        ending.join();
        EXPECT_EQ(next.Result(), InstanceLockResult::Acquired) << "the holder ended within the wait";
    }
    const InstanceLock holder(path);
    ASSERT_EQ(holder.Result(), InstanceLockResult::Acquired);
    // The lock stays held throughout, so the refusal must come only after the full 150 ms wait.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(InstanceLock(path, milliseconds(150)).Result(), InstanceLockResult::HeldByAnotherInstance);
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(150)) << "it waited before giving up";
}

TEST(InstanceLock, TheLockFileIsPrivateToTheUser) {
    TempFolder folder;
    const std::string path = folder / InstanceMutexName;
    const InstanceLock lock(path);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Only the permission bits are compared, which leaves the file type bits out.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, ::geteuid());
}

TEST(InstanceLock, APlantedSymbolicLinkIsNotFollowed) {
    TempFolder folder;
    const std::string path = folder / InstanceMutexName;
    const std::string missingTarget = folder / "created-through-the-link";
    // The lock path is a link to a file that does not exist yet, so opening through it would
    // create that file.
    std::filesystem::create_symlink(missingTarget, path);
    EXPECT_EQ(InstanceLock(path).Result(), InstanceLockResult::Unavailable);
    EXPECT_FALSE(std::filesystem::exists(missingTarget)) << "no file is created at the target";

    const std::string existingTarget = folder.Write("victim", "keep");
    std::filesystem::remove(path);
    std::filesystem::create_symlink(existingTarget, path);
    {
        // The existing target is neither locked nor written: a child can still lock it directly,
        // and its content stays as it was.
        const InstanceLock lock(path);
        EXPECT_EQ(lock.Result(), InstanceLockResult::Unavailable);
        // The target is not locked either: another process can still lock it directly.
        EXPECT_EQ(AcquireInChildProcess(existingTarget), InstanceLockResult::Acquired);
    }
    EXPECT_EQ(ReadWholeFile(existingTarget), "keep");
}

TEST(InstanceLock, AFileOfAnotherUserOrNotARegularFileIsNotUsed) {
    TempFolder folder;
    const std::string folderPath = folder / "a-folder";
    std::filesystem::create_directory(folderPath);
    EXPECT_EQ(InstanceLock(folderPath).Result(), InstanceLockResult::Unavailable);

    const std::string fifo = folder / "a-fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(InstanceLock(fifo).Result(), InstanceLockResult::Unavailable);

    // Only root can give a file to another user with chown, so the foreign-owner case is skipped
    // for anyone else.
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    const std::string foreign = folder.Write("foreign", "");
    ASSERT_EQ(::chown(foreign.c_str(), 4242, 4242), 0);
    EXPECT_EQ(InstanceLock(foreign).Result(), InstanceLockResult::Unavailable);
}

// Sets or clears XDG_RUNTIME_DIR for one scope.
class RuntimeFolderVariable {
public:
    // The old value is kept first so the destructor can put it back; a null value unsets the
    // variable for the scope.
    explicit RuntimeFolderVariable(const char* value) {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) old_ = old;
        if (value != nullptr) {
            ::setenv("XDG_RUNTIME_DIR", value, 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }
    ~RuntimeFolderVariable() {
        if (old_) {
            ::setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }

private:
    // Empty when the variable was unset before, which makes the destructor unset it again.
    std::optional<std::string> old_;
};

// The runtime folder is used only when it is an absolute path to an existing folder, and a final
// "/" there is not doubled. Otherwise the lock file goes to /tmp with the effective user id in its
// name.
TEST(InstanceLockPath, TheRuntimeFolderElseAPerUserFileInTmp) {
    TempFolder folder;
    const std::string runtime = folder.Path();
    const std::string perUser = "/tmp/tovalinscreensaverimage-" + std::to_string(::geteuid());
    const std::string missing = runtime + "/gone";
    const std::string withSlash = runtime + "/";
    const std::string relative = "relative/folder";
    const struct {
        const char* runtimeFolder;
        std::string expected;
    } cases[] = {
        {runtime.c_str(), runtime + "/tovalinscreensaverimage"},
        {withSlash.c_str(), runtime + "/tovalinscreensaverimage"},
        {nullptr, perUser},
        {"", perUser},
        {relative.c_str(), perUser},  // only an absolute path counts
        {missing.c_str(), perUser},
    };
    // variable is destroyed at the end of each pass, so each case starts from the environment the
    // test began with.
    for (const auto& c : cases) {
        const RuntimeFolderVariable variable(c.runtimeFolder);
        EXPECT_EQ(InstanceLockPath(), c.expected) << (c.runtimeFolder ? c.runtimeFolder : "(unset)");
    }
}

}  // namespace
