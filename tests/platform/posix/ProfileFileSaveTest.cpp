// Saving and reading profile files where the Linux file system shows its own kinds of files
// and failures: permission bits, symbolic links, FIFOs, a full disk and a killed save.
#include "ProfileFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Names of the files in a folder, to see that no temporary file stays behind.
std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ProfileFileFlush, KeepsPermissionBitsAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const std::string path = folder.Write("s.ini", "[S]\nk=1\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ProfileFile profile(path);
    profile.WriteString("S", "k", "2");
    ASSERT_TRUE(profile.Flush());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadWholeFile(path), "[S]\nk=2\n");
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"s.ini"});
    EXPECT_FALSE(profile.IsModified());
}

TEST(ProfileFileFlush, NothingChangedWritesNothing) {
    TempFolder folder;
    const std::string path = folder.Write("s.ini", "[S]\nk=1\n");
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ProfileFile profile(path);
    profile.WriteString("S", "k", "1");
    EXPECT_FALSE(profile.IsModified());
    EXPECT_TRUE(profile.Flush());
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST(ProfileFileFlush, ReplacesTheTargetOfALinkAndKeepsTheLink) {
    TempFolder folder;
    const std::string real = folder.Write("real/s.ini", "[S]\nk=1\n");
    const std::string link = folder / "link.ini";
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ProfileFile profile(link);
    profile.WriteString("S", "k", "2");
    ASSERT_TRUE(profile.Flush());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(real), "[S]\nk=2\n");
}

TEST(ProfileFileFlush, ReadOnlyFolderLeavesTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root; see the full-disk test";
    TempFolder folder;
    const std::string path = folder.Write("ro/s.ini", "[S]\nk=1\n");
    ASSERT_EQ(::chmod((folder / "ro").c_str(), 0555), 0);
    ProfileFile profile(path);
    profile.WriteString("S", "k", "2");
    EXPECT_FALSE(profile.Flush());
    EXPECT_EQ(ReadWholeFile(path), "[S]\nk=1\n");
    EXPECT_TRUE(profile.IsModified());
}

// A file-size limit makes every write past it fail as a full disk would, for root as well.
TEST(ProfileFileFlush, FullDiskLeavesTheOldFileAndNoTemporaryFile) {
    TempFolder folder;
    const std::string old = "[S]\nk=1\n";
    const std::string path = folder.Write("s.ini", old);
    ProfileFile profile(path);
    profile.WriteString("S", "k", std::string(4096, 'v'));

    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool flushed = profile.Flush();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(ReadWholeFile(path), old);
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"s.ini"});
    EXPECT_TRUE(profile.Flush()) << "the changes stay in memory for a later try";
}

}  // namespace

namespace {

// Generation `gen` of a sizeable settings file: every value names its generation, so a file
// mixed from two saves or cut short is told apart from a whole one.
constexpr int kKillTestKeys = 2000;

void WriteGeneration(ProfileFile& profile, int gen) {
    for (int i = 0; i < kKillTestKeys; ++i)
        profile.WriteString("Data", "Key" + std::to_string(i),
                            "generation " + std::to_string(gen) + " of value " + std::to_string(i));
    profile.WriteInteger("Tail", "End", gen);
}

// The generation the file holds when it is whole, else -1.
int WholeGeneration(const std::string& path) {
    const ProfileFile profile(path);
    const int gen = profile.ReadInteger("Tail", "End", -1);
    if (gen < 0) return -1;
    for (int i = 0; i < kKillTestKeys; ++i) {
        if (profile.ReadString("Data", "Key" + std::to_string(i), "") !=
            "generation " + std::to_string(gen) + " of value " + std::to_string(i))
            return -1;
    }
    return gen;
}

std::size_t LeftoverCount(const std::string& folder) {
    std::size_t count = 0;
    for (const auto& name : FolderNames(folder)) count += name != "s.ini" ? 1 : 0;
    return count;
}

}  // namespace

// A save killed at any moment leaves the file whole, either as it was or as saved, and at most
// the one temporary file of the save that was cut short; the next save removes that one.
TEST(ProfileFileFlush, KilledSavesLeaveAWholeFileAndNoPileOfTemporaries) {
    TempFolder folder;
    const std::string path = folder / "s.ini";
    {
        ProfileFile first(path);
        WriteGeneration(first, 0);
        ASSERT_TRUE(first.Flush());
    }
    // Kills fall anywhere within about three saves, however fast this build saves (a sanitizer
    // build is several times slower).
    const auto start = std::chrono::steady_clock::now();
    {
        ProfileFile timed(path);
        WriteGeneration(timed, 0);
        timed.WriteString("Data", "Key0", "changed");
        ASSERT_TRUE(timed.Flush());
        WriteGeneration(timed, 0);
        ASSERT_TRUE(timed.Flush());
    }
    const auto saveMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(
                                      std::chrono::steady_clock::now() - start).count() / 2;
    const unsigned spreadMicroseconds = static_cast<unsigned>(std::max<long long>(3000, 3 * saveMicroseconds));
    constexpr int kKills = 200;
    unsigned seed = 12345;
    int lastGen = 0;
    int changed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ProfileFile profile(path);
            int gen = profile.ReadInteger("Tail", "End", 0);
            for (;;) {
                WriteGeneration(profile, ++gen);
                if (!profile.Flush()) ::_exit(2);
            }
        }
        seed = seed * 1103515245u + 12345u;
        ::usleep(200 + (seed >> 8) % spreadMicroseconds);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, kill " << kill;
        const int gen = WholeGeneration(path);
        ASSERT_GE(gen, lastGen) << "file not whole after kill " << kill;
        changed += gen != lastGen ? 1 : 0;
        lastGen = gen;
        ASSERT_LE(LeftoverCount(folder.Path()), 1u) << "after kill " << kill;
    }
    EXPECT_GT(changed, 0) << "no save finished between kills; the test proves nothing";

    ProfileFile last(path);
    WriteGeneration(last, lastGen + 1);
    ASSERT_TRUE(last.Flush());
    EXPECT_EQ(LeftoverCount(folder.Path()), 0u);
    EXPECT_EQ(WholeGeneration(path), lastGen + 1);
}

// A temporary file of someone else's name pattern, or a folder of that name, is not touched.
TEST(ProfileFileFlush, RemovesOnlyItsOwnLeftoverTemporaries) {
    TempFolder folder;
    const std::string path = folder.Write("s.ini", "[S]\nk=1\n");
    folder.Write(".s.ini.AbC123", "leftover");
    folder.Write(".s.ini.long-name", "kept");
    folder.Write(".t.ini.AbC123", "kept");
    folder.MakeFolder(".s.ini.Fold12");
    ProfileFile profile(path);
    profile.WriteString("S", "k", "2");
    ASSERT_TRUE(profile.Flush());
    EXPECT_EQ(FolderNames(folder.Path()),
              (std::vector<std::string>{".s.ini.Fold12", ".s.ini.long-name", ".t.ini.AbC123", "s.ini"}));
}

// A settings file name that names no regular file reads as an empty file at once: a FIFO
// without a writer must not block, a device must not be read forever.
TEST(ProfileFileRead, NamesOfNoRegularFileReadAsEmptyWithoutWaiting) {
    TempFolder folder;
    const std::string fifo = folder / "fifo.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& name : {fifo, std::string("/dev/zero"), folder.Path()}) {
        SCOPED_TRACE(name);
        const ProfileFile profile(name);
        EXPECT_TRUE(profile.ReadSectionNames().empty());
        EXPECT_EQ(profile.Text(), "");
    }
}
