// The Windows face of the file system, paths and the instance lock: names are UTF-8 inside the
// program and reach the wide-character API whole.
#include "FileSystem.h"
#include "InstanceLock.h"
#include "ProfileFile.h"
#include "SystemPaths.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

const std::string kUnicodeName = "\xC3\x96lberg\xE2\x80\x93Sonne.jpg";  // Ölberg–Sonne.jpg

// Building the path from char8_t makes std::filesystem read the bytes as UTF-8; a plain
// std::string would be read in the active narrow code page on Windows.
std::filesystem::path Utf8Path(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// Writes a file through the standard library's own wide-character path, independently of the
// code under test.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(Utf8Path(path), std::ios::binary) << bytes;
}

// With no separator, find_last_of returns npos and npos + 1 wraps to 0, so "a.jpg" comes back
// whole.
std::string ExtractName(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Win32FileSystem, UnicodeNamesAreFoundReadAndMeasured) {
    TempFolder folder;
    // The result is joined directly to bare names below, so it ends with a separator.
    const std::string pictures = folder.MakeFolder("pics");
    WriteFile(pictures + kUnicodeName, "picture");
    WriteFile(pictures + "b.JPG", "b");
    WriteFile(pictures + "c.gif", "c");
    // This folder's name also matches *.jpg, to show that searches and the file checks pass over
    // folders.
    std::filesystem::create_directory(Utf8Path(pictures + "folder.jpg"));

    EXPECT_EQ(Sorted(FindFilesByMask(pictures, "*.jpg")), (std::vector<std::string>{"b.JPG", kUnicodeName}))
        << "the system's search matches the mask ignoring case and skips the folder";
    // A folder that does not exist yields an empty list rather than an error.
    EXPECT_TRUE(FindFilesByMask(pictures + "missing\\", "*.*").empty());
    EXPECT_TRUE(FileExists(pictures + kUnicodeName));
    EXPECT_FALSE(FileExists(pictures + "folder.jpg"));
    EXPECT_EQ(ReadFileBytes(pictures + kUnicodeName), "picture");
    // 7 is the length of "picture" in bytes.
    EXPECT_EQ(RegularFileSize(pictures + kUnicodeName), 7u);
    EXPECT_EQ(ReadFileBytes(pictures + "folder.jpg"), std::nullopt);
    EXPECT_EQ(RegularFileSize(pictures + "folder.jpg"), std::nullopt);
    EXPECT_TRUE(FolderExists(pictures));
    // The same folder, named without its trailing separator.
    EXPECT_TRUE(FolderExists(pictures.substr(0, pictures.size() - 1)));
    EXPECT_FALSE(FolderExists(pictures + kUnicodeName));
}

TEST(Win32FileSystem, ReplacingKeepsOnlyTheNewFileUnderAUnicodeName) {
    TempFolder folder;
    const std::string path = folder / ("\xC3\x84nderung.002");
    WriteFile(path, "[Set]\r\nold=1\r\n");
    ASSERT_TRUE(ReplaceFileContents(path, "[Set]\r\nnew=\xC3\xA4\r\n"));
    EXPECT_EQ(ReadFileBytes(path), "[Set]\r\nnew=\xC3\xA4\r\n");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Utf8Path(folder.Path())))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names.size(), 1u) << "no temporary file stays beside the target";
}

TEST(Win32FileSystem, AReadOnlyTargetIsLeftAsItWas) {
    TempFolder folder;
    const std::string path = folder / "locked.002";
    WriteFile(path, "old");
    // The read-only attribute makes the replacement fail, and the old bytes must survive it.
    ASSERT_TRUE(SetFileAttributesW(Utf8Path(path).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(ReplaceFileContents(path, "new"));
    EXPECT_EQ(ReadFileBytes(path), "old");
    // The attribute is cleared again before the temporary folder goes away.
    SetFileAttributesW(Utf8Path(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(Win32FileSystem, FreshFilesNeverTakeAnExistingNameAndGoWhenRemoved) {
    TempFolder folder;
    const std::string pictures = folder / "\xC3\x96lberg\\";
    ASSERT_TRUE(std::filesystem::create_directory(Utf8Path(pictures)));
    // Two calls with the same prefix and suffix must pick different names.
    const std::optional<std::string> first = WriteFreshFile(pictures, "tempimagefile", ".jpg", "one");
    const std::optional<std::string> second = WriteFreshFile(pictures, "tempimagefile", ".jpg", "two");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    for (const std::string& name : {*first, *second}) {
        EXPECT_TRUE(name.starts_with(pictures + "tempimagefile") && name.ends_with(".jpg")) << name;
        // A whole file name used as the mask finds exactly that one file.
        EXPECT_EQ(FindFilesByMask(pictures, ExtractName(name)).size(), 1u) << name;
    }
    EXPECT_EQ(ReadFileBytes(*first), "one");
    EXPECT_EQ(ReadFileBytes(*second), "two");
    EXPECT_TRUE(RemoveFile(*first));
    EXPECT_FALSE(FileExists(*first));
    // Removing a file that is already gone reports failure.
    EXPECT_FALSE(RemoveFile(*first));
    // A target folder that does not exist gives nullopt rather than a file somewhere else.
    EXPECT_EQ(WriteFreshFile(pictures + "missing\\", "tempimagefile", ".jpg", "x"), std::nullopt);

    const std::vector<std::string> temporary = TemporaryFolders();
    // Exactly one temporary folder is expected, ending in a backslash and existing on disk.
    ASSERT_EQ(temporary.size(), 1u);
    EXPECT_TRUE(temporary[0].ends_with("\\") && FolderExists(temporary[0])) << temporary[0];
}

TEST(Win32FileSystem, SettingsSavedUnderAUnicodeNameReadBack) {
    TempFolder folder;
    const std::string path = folder / ("\xC3\x96lberg.002");
    ProfileFile profile(path);
    // The literal is split before "e" because a \x escape takes every following hex digit, and e
    // is one.
    profile.WriteString("Set", "ScrName", "Gr\xC3\xBC\xC3\x9F" "e");
    // Flush writes the file, and a fresh ProfileFile on the same path reads it back, so the value
    // comes from disk.
    ASSERT_TRUE(profile.Flush());
    EXPECT_EQ(ProfileFile(path).ReadString("Set", "ScrName", ""), "Gr\xC3\xBC\xC3\x9F" "e");
}

TEST(Win32SystemPaths, TheExecutableIsThisModuleUnlessArgumentZeroIsAbsolute) {
    EXPECT_EQ(FolderSeparator(), '\\');
    const std::string own = GetExePath();
    EXPECT_TRUE(own.ends_with("platform_tests.exe")) << own;
    // A colon as the second character means a drive-letter path, so the module path is absolute.
    EXPECT_EQ(own[1], ':') << own;
    SetProgramArgument0("C:\\Savers\\My Saver.scr");
    EXPECT_EQ(GetExePath(), "C:\\Savers\\My Saver.scr");
    SetProgramArgument0("My Saver.scr");
    EXPECT_EQ(GetExePath(), own) << "a relative argument 0 says nothing about where the module is";
    // Argument 0 is cleared so that later tests see the module's own path again.
    SetProgramArgument0("");
}

TEST(Win32SystemPaths, ShellDisplayNameOfAMissingFileIsThePath) {
    // A file that does not exist has no shell name, and the path comes back unchanged.
    EXPECT_EQ(ShellDisplayName("C:\\nowhere\\MYSAVE~1.SCR"), "C:\\nowhere\\MYSAVE~1.SCR");
}

TEST(Win32InstanceLock, ASecondHolderIsRefusedUntilTheFirstEnds) {
    // A name of this test's own, so that no other run or suite shares the mutex.
    const std::string name = "zelvo-test-lock-" + std::to_string(GetCurrentProcessId());
    {
        const InstanceLock first(name);
        ASSERT_EQ(first.Result(), InstanceLockResult::Acquired);
        // A second lock under the same name while the first still lives.
        EXPECT_EQ(InstanceLock(name).Result(), InstanceLockResult::HeldByAnotherInstance);
    }
    // The first lock ended with its scope, so the name can be taken again.
    EXPECT_EQ(InstanceLock(name).Result(), InstanceLockResult::Acquired);
    // InstanceLockPath returns a fixed text, unrelated to the names used by the locks above.
    EXPECT_EQ(InstanceLockPath(), "tovalinscreensaverimage");
}

}  // namespace
