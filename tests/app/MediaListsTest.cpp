/*
 * Checks how the media lists are built from the settings file. Entries have their prefixes
 * stripped or kept and "**" turned back into "=", and missing files are looked up in the builder's
 * sample folder and beside the program. Folders expand into their pictures, or into the addresses
 * of their shortcut files, and lists are shuffled. The fixture writes a tree of pictures,
 * shortcuts and sample files, and LoadList follows the reset, locate and load order of a start
 * before reading one section. Shuffling is checked against given seeds of the program's random
 * generator.
 */
#include "MediaLists.h"

#include "ConfigurationFixture.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The prefix must stand at the very start with the same letter case. On a match the rest is
// returned, and it is written back into the entry only when rewrite is set; without a match both
// stay as given.
TEST(StripPrefix, RemovesAnExactPrefixAtTheStart) {
    struct Case {
        const char* entry;
        const char* prefix;
        bool rewrite;
        const char* result;
        const char* entryAfter;
    };
    const Case cases[] = {
        {"(URL) http://a", "(URL) ", true, "http://a", "http://a"},
        {"(URL) http://a", "(URL) ", false, "http://a", "(URL) http://a"},
        {"(url) http://a", "(URL) ", true, "(url) http://a", "(url) http://a"},
        {"x (URL) y", "(URL) ", true, "x (URL) y", "x (URL) y"},
        {"(URL) ", "(URL) ", true, "", ""},
    };
    for (const Case& c : cases) {
        std::string entry = c.entry;
        EXPECT_EQ(StripPrefix(entry, c.prefix, c.rewrite), c.result) << c.entry;
        EXPECT_EQ(entry, c.entryAfter) << c.entry;
    }
}

// Fixture files: pictures in a folder, a sample in the builder, a file beside the executable.
class MediaListTest : public ConfigurationTest {
protected:
    // Besides the pictures, the tree holds several things. There is a sub folder that must not be
    // searched and a file whose name holds "=". There are sample files in the builder folder and
    // beside the program, one name in both. There are shortcuts: two readable ones with different
    // letter case and line ends, one without an address and one with the wrong extension.
    void SetUp() override {
        ConfigurationTest::SetUp();
        photos_ = folder_.MakeFolder("Photos");
        for (const char* name : {"b.jpg", "A.jpg", "c.gif", "D.BMP", "e.png", "f.JPG"})
            folder_.Write(std::string("Photos/") + name, "x");
        folder_.Write("Photos/sub/g.jpg", "x");
        file_ = folder_.Write("files/a=b.jpg", "x");
        // A key of the settings file cannot hold "=", so it is written as "**"; this is file_ in
        // that form.
        fileKey_ = folder_ / "files/a**b.jpg";
        folder_.Write("builder/sample/x.jpg", "x");
        folder_.Write("saver/inexe.jpg", "x");
        folder_.Write("builder/sample/both.jpg", "x");
        folder_.Write("saver/both.jpg", "x");
        links_ = folder_.MakeFolder("Links");
        folder_.Write("Links/one.url", "[InternetShortcut]\nURL=http://one.example/\n");
        folder_.Write("Links/TWO.URL", "[internetshortcut]\r\nurl=\"http://two.example/?a=b\"\r\n");
        folder_.Write("Links/empty.url", "[InternetShortcut]\nIconFile=x\n");
        folder_.Write("Links/other.txt", "[InternetShortcut]\nURL=http://no.example/\n");
    }
    // Loads the settings file and the given list section.
    TMediaList LoadList(const std::string& settings, const std::string& section) {
        // The steps run in the order of a start: configuration reset, settings written, places
        // found, settings loaded. The stale entry shows that the section replaces the list rather
        // than adding to it.
        ResetConfiguration();
        WriteSettings(settings);
        LocateFiles();
        LoadSettings();
        TMediaList list = {"stale"};
        LoadListSection(section, list);
        return list;
    }

    std::string photos_;  // ends in "/"
    std::string links_;   // ends in "/"
    std::string file_;     // a file whose name holds "="
    std::string fileKey_;  // file_ as a key of the settings file writes it
};

struct ResolveCase {
    const char* what;
    std::string entry;
    bool usable;
    std::string after;
};

TEST_F(MediaListTest, ResolveEntryDecodesEveryForm) {
    // LocateFiles sets the builder and program folders that the last lookups search.
    LocateFiles();
    const std::string stem = photos_.substr(0, photos_.size() - 1);
    const std::string fileKey = folder_ / "files/a**b.jpg";
    // A "://" anywhere makes a web address that is kept without any check, even behind "(File) ".
    // "(URL) ", "(File) " and "(Favorites) " are stripped, "(Resource) " and "(External) " stay,
    // and all prefixes must match in letter case.
    const ResolveCase cases[] = {
        {"empty", "", false, ""},
        {"web address, untested, ** is =", "http://x.example/?q**1", true, "http://x.example/?q=1"},
        {"(URL) in front of an address goes", "(URL) https://x.example/", true, "https://x.example/"},
        {"\"://\" anywhere makes an address", "(File) ftp://x", true, "(File) ftp://x"},
        {"folder", photos_, true, photos_},
        {"folder with a final backslash", stem + "\\", true, stem + "\\"},
        {"favorites folder", "(Favorites) " + photos_, true, photos_},
        {"missing favorites folder", "(Favorites) " + folder_ / "none/", false, folder_ / "none/"},
        {"missing folder", folder_ / "none/", false, folder_ / "none/"},
        {"(URL) file", "(URL) " + file_, true, file_},
        {"(File) file with **", "(File) " + fileKey, true, file_},
        {"(File) missing file", "(File) " + folder_ / "none.jpg", false, folder_ / "none.jpg"},
        {"(Resource) keeps its prefix", "(Resource) " + file_, true, "(Resource) " + file_},
        {"(External) keeps its prefix", "(External) " + file_, true, "(External) " + file_},
        {"(Resource) missing file", "(Resource) " + folder_ / "none", false,
         "(Resource) " + folder_ / "none"},
        {"prefixes compare letter case", "(file) " + file_, false, "(file) " + file_},
        {"existing file", file_, true, file_},
        {"a folder without a final separator is no file", stem, false, stem},
        {"found in the builder's samples", "D:\\pics\\x.jpg", true, builderFolder_ + "sample/x.jpg"},
        {"found beside the executable", "C:inexe.jpg", true, exeFolder_ + "inexe.jpg"},
        {"the samples come first", "/gone/both.jpg", true, builderFolder_ + "sample/both.jpg"},
        {"found nowhere", "nothing.jpg", false, "nothing.jpg"},
    };
    // A file that is not found is looked up by its bare name, the text after the last "\", "/" or
    // ":". The builder's sample folder is searched first, then the program folder, which is why
    // both.jpg resolves to the sample.
    for (const ResolveCase& c : cases) {
        std::string entry = c.entry;
        EXPECT_EQ(ResolveEntry(entry), c.usable) << c.what;
        EXPECT_EQ(entry, c.after) << c.what;
    }
}

// Pictures come grouped by type, JPEG, then GIF, then BMP, each group in name order ignoring case;
// e.png and the sub folder's picture are left out.
TEST_F(MediaListTest, PictureFolderGivesJpegThenGifThenBmpInNameOrder) {
    const TMediaList list = LoadList("[Pictures]\n" + photos_ + "=1\n", "Pictures");
    EXPECT_EQ(list, (TMediaList{photos_ + "A.jpg", photos_ + "b.jpg", photos_ + "f.JPG",
                                photos_ + "c.gif", photos_ + "D.BMP"}));
}

// The section name matches ignoring case. A value that is not a readable number, the empty one
// included, keeps an entry, and only a zero, 0x0 as well, turns it off. The folder again with a
// backslash adds nothing, its pictures being listed already, but A.jpg named by itself comes a
// second time, as does file_. missing.jpg is found nowhere and dropped, a line without "=" still
// counts, and the comment line does not.
TEST_F(MediaListTest, PictureListKeepsOrderEnablingAndDuplicates) {
    const std::string settings =
        "[Pictures]\n"
        + photos_ + "=1\n"
        + fileKey_ + "=1\n"
        + fileKey_ + "=\n"              // empty value: taken
        + photos_.substr(0, photos_.size() - 1) + "\\=1\n"  // the same folder again
        + photos_ + "A.jpg=yes\n"                        // not a number: taken
        + photos_ + "b.jpg=0\n"                          // disabled
        + photos_ + "c.gif=0x0\n"                        // disabled
        + "(Resource) " + fileKey_ + "=1\n"
        + "missing.jpg=1\n"
        + "x.jpg\n"
        + "; x.jpg=1\n";
    const TMediaList list = LoadList(settings, "PICTURES");
    EXPECT_EQ(list, (TMediaList{photos_ + "A.jpg", photos_ + "b.jpg", photos_ + "f.JPG",
                                photos_ + "c.gif", photos_ + "D.BMP", file_, file_,
                                photos_ + "A.jpg", "(Resource) " + file_,
                                builderFolder_ + "sample/x.jpg"}));
}

// The check against the list ignores letter case, so a.JPG keeps A.jpg out. A second pass over the
// same folder and a missing folder add nothing, and unrelated entries stay in place.
TEST_F(MediaListTest, FolderPicturesAlreadyListedAreSkippedIgnoringCase) {
    TMediaList list = {photos_ + "a.JPG", "unrelated"};
    AddFolderPictures(photos_, list);
    AddFolderPictures(photos_, list);
    EXPECT_EQ(list, (TMediaList{photos_ + "a.JPG", "unrelated", photos_ + "b.jpg",
                                photos_ + "f.JPG", photos_ + "c.gif", photos_ + "D.BMP"}));
    AddFolderPictures(folder_ / "none/", list);
    EXPECT_EQ(list.size(), 6u);
}

// Each shortcut file in the folder gives its URL value, with section and key names matched
// ignoring case and surrounding quotes removed. empty.url has no address and other.txt is no
// shortcut, so two addresses come from the folder, in no set order, hence the sort. In this list
// "(Resource) " entries are dropped and "(External) " ones stay.
TEST_F(MediaListTest, WebFolderGivesTheShortcutAddresses) {
    const std::string settings = "[Web]\n" + links_ + "=1\n"
                                 "(URL) http://a.example/?x**1=1\n"
                                 "(Resource) " + fileKey_ + "=1\n"
                                 "(External) " + fileKey_ + "=1\n";
    TMediaList list = LoadList(settings, "Web");
    ASSERT_EQ(list.size(), 4u);
    std::vector<std::string> fromFolder(list.begin(), list.begin() + 2);
    std::sort(fromFolder.begin(), fromFolder.end());
    EXPECT_EQ(fromFolder,
              (std::vector<std::string>{"http://one.example/", "http://two.example/?a=b"}));
    EXPECT_EQ(list[2], "http://a.example/?x=1");
    EXPECT_EQ(list[3], "(External) " + file_);
}

// Unlike pictures, shortcut addresses are added again on each pass over a folder, so two passes
// give four.
TEST_F(MediaListTest, ShortcutsAreNotDeduplicated) {
    TMediaList list;
    AddFolderShortcuts(links_, list);
    AddFolderShortcuts(links_, list);
    EXPECT_EQ(list.size(), 4u);
    AddFolderShortcuts(folder_ / "none/", list);
    EXPECT_EQ(list.size(), 4u);
}

// The list decides which prefixed entries count: Flash drops "(External) " entries and Music keeps
// both kinds. Either way a folder stays one folder entry and is not expanded into pictures.
TEST_F(MediaListTest, FlashDropsExternalAndOtherListsKeepFolders) {
    const std::string entries = "(External) " + fileKey_ + "=1\n"
                                "(Resource) " + fileKey_ + "=1\n" + photos_ + "=1\n";
    EXPECT_EQ(LoadList("[Flash]\n" + entries, "Flash"),
              (TMediaList{"(Resource) " + file_, photos_}));
    EXPECT_EQ(LoadList("[Music]\n" + entries, "Music"),
              (TMediaList{"(External) " + file_, "(Resource) " + file_, photos_}));
}

TEST_F(MediaListTest, MissingSectionGivesAnEmptyList) {
    EXPECT_TRUE(LoadList("[Set]\n", "Video").empty());
}

// The same seed gives the same order and another seed another order, so the shuffle draws only
// from the program's generator. Sorting both lists back shows that nothing was lost or added. The
// seed is released at the end so later tests get unpredictable draws again.
TEST(ShuffleList, GivesAPermutationThatFollowsTheGenerator) {
    TMediaList original;
    for (int i = 0; i < 50; ++i) original.push_back(std::to_string(i));
    FixRandomSeed(11);
    TMediaList first = original;
    ShuffleList(first);
    TMediaList again = original;
    ShuffleList(again);
    FixRandomSeed(12);
    TMediaList other = original;
    ShuffleList(other);
    FixRandomSeed(std::nullopt);

    EXPECT_NE(first, original);
    EXPECT_EQ(first, again) << "the shuffle draws only from the program's generator";
    EXPECT_NE(first, other);
    std::sort(first.begin(), first.end());
    std::sort(original.begin(), original.end());
    EXPECT_EQ(first, original);

    TMediaList empty;
    ShuffleList(empty);
    EXPECT_TRUE(empty.empty());
}

// Without a set seed, two shuffles of 30 items in a row give different orders.
TEST(ShuffleList, EveryStartGivesAnotherOrder) {
    TMediaList original;
    for (int i = 0; i < 30; ++i) original.push_back(std::to_string(i));
    TMediaList a = original;
    ShuffleList(a);
    TMediaList b = original;
    ShuffleList(b);
    EXPECT_NE(a, b);
}

// Only a sequence value of 2 means shuffle. Pictures and Video change, Flash with 1 and Web with 0
// stay, and Music stays even with RandomMusic set. The configuration is reset at both ends because
// these lists are program-wide state.
TEST(ShuffleLists, ShufflesOnlyTheListsWhoseSequenceIsTwo) {
    ResetConfiguration();
    TMediaList original;
    for (int i = 0; i < 40; ++i) original.push_back(std::to_string(i));
    TSaverSetting& s = ScreensaverSettings;
    s.Pictures = s.Music = s.Flash = s.Video = s.Web = original;
    s.ImageSequence = 2;
    s.FlashSequence = 1;
    s.VideoSequence = 2;
    s.WebSequence = 0;
    s.RandomMusic = true;
    FixRandomSeed(3);
    ShuffleLists();
    FixRandomSeed(std::nullopt);
    EXPECT_NE(s.Pictures, original);
    EXPECT_NE(s.Video, original);
    EXPECT_EQ(s.Music, original);
    EXPECT_EQ(s.Flash, original);
    EXPECT_EQ(s.Web, original);
    ResetConfiguration();
}

}  // namespace
