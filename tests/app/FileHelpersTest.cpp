/*
 * Checks the path and text helpers against known cases. It covers file names split on "\", "/" and
 * ":", case-blind search and character removal, text files read back with CR LF line ends, listing
 * files by mask, the program's own path worked out from argument zero, and folder and file tests.
 * Files and folders are built inside a TempFolder, so each test starts from a known tree.
 */
#include "FileHelpers.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(NameWithoutExt, TakesTheFileNameApartOnEverySeparator) {
    // The extension is the text from the name's last dot, and the name ends where that text first
    // occurs. For "archive.tar.gz" that text is ".gz", so "archive.tar" is left; in "x.jpg.jpg"
    // the first ".jpg" already follows "x". "D:name.scr" shows that ":" ends a folder part like
    // the slashes do.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\a\\Beach.jpg", "Beach"},
        {"/home/u/Beach.jpg", "Beach"},
        {"Beach", "Beach"},
        {"x.jpg.jpg", "x"},                 // the extension text's first occurrence ends it
        {"C:\\dir.old\\file", "file"},      // a dot in a folder name is no extension
        {"/srv/dir.old/file", "file"},
        {"D:name.scr", "name"},
        {"/a/My Saver.scr", "My Saver"},
        {"archive.tar.gz", "archive.tar"},
        {"/a/file.", "file"},
        {"", ""},
    };
    // The path goes out with each failure, so the failing case shows.
    for (const auto& [path, expected] : cases) EXPECT_EQ(NameWithoutExt(path), expected) << path;
}

// The name is whatever follows the latest of "\", "/" or ":", so mixed separators work and a path
// ending in a separator gives the empty name.
TEST(ExtractFileName, IsThePartAfterTheLastSeparator) {
    EXPECT_EQ(ExtractFileName("D:\\Photos\\x.jpg"), "x.jpg");
    EXPECT_EQ(ExtractFileName("/a/b\\c:d/e.gif"), "e.gif");
    EXPECT_EQ(ExtractFileName("C:x.bmp"), "x.bmp");
    EXPECT_EQ(ExtractFileName("/folder/"), "");
    EXPECT_EQ(ExtractFileName("plain"), "plain");
}

// PosText gives the 1-based position of the first match, ignoring case. It gives 0 both when
// nothing matches and when the text searched for is empty. "by" in "Powered BY" is 9 because
// "Powered " takes eight characters, and "c" in "abcc" is 3, the first of the two.
TEST(PosText, FindsIgnoringLetterCase) {
    struct Case {
        const char* sub;
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"POWERED", "powered by", 1}, {"by", "Powered BY", 9}, {"x", "", 0},
        {"", "abc", 0},               {"abd", "abc", 0},       {"c", "abcc", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(PosText(c.sub, c.text), c.expected) << c.sub << "/" << c.text;
}

// Every occurrence of each character in the set goes, wherever it stands; an empty set or an empty
// text leaves the text as it is.
TEST(RemoveChars, RemovesEveryCharacterOfTheSet) {
    EXPECT_EQ(RemoveChars("a[1].jpg", "[]"), "a1.jpg");
    EXPECT_EQ(RemoveChars("[[x]]", "[]"), "x");
    EXPECT_EQ(RemoveChars("abc", ""), "abc");
    EXPECT_EQ(RemoveChars("", "[]"), "");
}

// Each CR, LF or CR LF counts as one line end and comes out as CR LF, a last line without an end
// gets one, and an empty file stays empty.
TEST(ReadTextFile, EndsEveryLineWithCrLf) {
    TempFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"a\nb", "a\r\nb\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"a\n\rb", "a\r\n\r\nb\r\n"},  // LF then CR are two line ends
        {"a\n\nb", "a\r\n\r\nb\r\n"},
        {"\n", "\r\n"},
        {"", ""},
    };
    // The same file name is written again for each case, so each read sees only that case's
    // content.
    for (const auto& [content, expected] : cases) {
        const std::string path = folder.Write("t.txt", content);
        EXPECT_EQ(ReadTextFile(path), expected);
    }
    // A missing file and a folder both read as the empty text rather than failing.
    EXPECT_EQ(ReadTextFile(folder / "missing.txt"), "");
    EXPECT_EQ(ReadTextFile(folder.Path()), "") << "a folder reads as nothing";
}

// Builds pics/ with plain files of mixed letter case, a hidden one, a folder whose name ends in
// .jpg with a file inside, and three symbolic links: one to that folder, one to a file and one to
// nothing.
class ListFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.jpg", "B.JPG", "c.jpeg", ".hidden.jpg", "d.gif", "e.Jpg",
                                 "noext", "x1.url"}) {
            folder_.Write(std::string("pics/") + name, "x");
        }
        folder_.MakeFolder("pics/sub.jpg");
        folder_.Write("pics/sub.jpg/inner.jpg", "x");
        ::symlink((folder_ / "pics/sub.jpg").c_str(), (folder_ / "pics/linkdir.jpg").c_str());
        ::symlink((folder_ / "pics/a.jpg").c_str(), (folder_ / "pics/linkfile.jpg").c_str());
        ::symlink((folder_ / "pics/gone").c_str(), (folder_ / "pics/broken.jpg").c_str());
    }
    // The list starts with a stale entry, so results that lack it show that ListFiles empties the
    // list before filling it; sorting takes the folder's reading order out of the comparison.
    std::vector<std::string> Sorted(std::string_view folder, std::string_view mask) {
        std::vector<std::string> list = {"stale entry"};
        ListFiles(folder, mask, list);
        std::sort(list.begin(), list.end());
        return list;
    }
    TempFolder folder_;
};

TEST_F(ListFilesTest, MatchesMaskIgnoringCaseAndSkipsFolders) {
    // Of the links only the one to a regular file is listed. The .jpg folder, the link to it and
    // the dangling link are left out, while the hidden file counts.
    const std::vector<std::string> jpegs = {".hidden.jpg", "B.JPG", "a.jpg", "e.Jpg", "linkfile.jpg"};
    EXPECT_EQ(Sorted(folder_ / "pics/", "*.jpg"), jpegs);
    EXPECT_EQ(Sorted(folder_ / "pics", "*.jpg"), jpegs) << "no final separator";
    EXPECT_EQ(Sorted(folder_ / "pics\\", "*.JPG"), jpegs) << "a final backslash";
    // "?" stands for exactly one character, so only the one-letter names match, with c.jpeg taken
    // through the trailing "*".
    EXPECT_EQ(Sorted(folder_ / "pics", "?.jp*"),
              (std::vector<std::string>{"B.JPG", "a.jpg", "c.jpeg", "e.Jpg"}));
    // "*.*" also takes names without a dot: the eight plain files, noext among them, plus
    // linkfile.jpg make 9.
    EXPECT_EQ(Sorted(folder_ / "pics", "*.*").size(), 9u);
    EXPECT_EQ(Sorted(folder_ / "pics", "no*"), std::vector<std::string>{"noext"});
    // A missing folder and the empty folder name both give an empty list, with the stale entry
    // gone.
    EXPECT_TRUE(Sorted(folder_ / "missing", "*.jpg").empty());
    EXPECT_TRUE(Sorted("", "*.jpg").empty());
}

// GetExePath makes argument zero absolute. A relative name is taken against the current folder, a
// bare name is searched on PATH, and an empty one falls back to the /proc/self/exe link.
TEST(ExeFolder, ComesFromArgumentZeroMadeAbsolute) {
    TempFolder folder;
    const std::string saver = folder.Write("bin/My Saver.scr", "");
    ::chmod(saver.c_str(), 0755);

    SetProgramArgument0(saver);
    EXPECT_EQ(GetExePath(), saver);
    EXPECT_EQ(GetExeFolder(), folder / "bin/");

    // The current folder is saved, so the relative forms can be resolved inside the temporary
    // folder and the process can then return to where it started before the checks run.
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::chdir(folder.Path().c_str()), 0);
    SetProgramArgument0("bin/My Saver.scr");
    const std::string viaRelative = GetExeFolder();
    SetProgramArgument0("./bin/My Saver.scr");
    const std::string viaDot = GetExeFolder();
    ASSERT_EQ(::chdir(cwd), 0);
    EXPECT_EQ(viaRelative, folder / "bin/");
    EXPECT_EQ(viaDot, folder / "bin/");

    // PATH lists a folder that does not exist before the saver's folder, so the search has to pass
    // over an entry it cannot use.
    const char* savedPath = std::getenv("PATH");
    const std::string keepPath = savedPath ? savedPath : "";
    ::setenv("PATH", (std::string("/nonexistent:") + folder.Path() + "/bin").c_str(), 1);
    SetProgramArgument0("My Saver.scr");
    EXPECT_EQ(GetExePath(), saver) << "a bare name is found on PATH";
    ::setenv("PATH", keepPath.c_str(), 1);

    // With an empty argument zero the folder of the running test binary is expected, read here
    // from that same link.
    SetProgramArgument0("");
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    const std::string selfPath(self, static_cast<std::size_t>(length));
    EXPECT_EQ(GetExeFolder(), selfPath.substr(0, selfPath.rfind('/') + 1));
}

// The path comes back unchanged, even in its short tilde form.
TEST(ShellDisplayName, IsThePathItself) {
    EXPECT_EQ(ShellDisplayName("/a/MYSAVE~1.SCR"), "/a/MYSAVE~1.SCR");
}

// A folder path is accepted with a final "/" or "\". A file is no folder, a folder is no file, and
// the empty path is no folder. WithFolderSeparator makes the path end in a single "/", turning a
// final backslash into one.
TEST(FolderTexts, AcceptBothSeparators) {
    TempFolder folder;
    folder.MakeFolder("d");
    EXPECT_TRUE(FolderExists(folder / "d"));
    EXPECT_TRUE(FolderExists(folder / "d/"));
    EXPECT_TRUE(FolderExists(folder / "d\\"));
    EXPECT_FALSE(FolderExists(folder.Write("f", "x")));
    EXPECT_FALSE(FolderExists(""));
    EXPECT_TRUE(FileExists(folder / "f"));
    EXPECT_FALSE(FileExists(folder / "d"));
    EXPECT_EQ(WithFolderSeparator("a\\"), "a/");
    EXPECT_EQ(WithFolderSeparator("a"), "a/");
    EXPECT_EQ(WithFolderSeparator("a/"), "a/");
}

}  // namespace
