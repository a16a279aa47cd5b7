/*
 * Tests ProfileFile's reading, writing and saving of settings text by writing a file into a
 * scratch folder, opening it by path and comparing each read or write with a table of expected
 * results. Most tests reuse one TempFolder and overwrite the same file for each case, so only the
 * file name carries over from one case to the next. Writes are checked twice: in memory through
 * Text(), and on disk after Flush(). The Flush tests check that a failed or refused save returns
 * false and leaves what is on disk as it was. The integer helpers from IntegerText are checked as
 * well.
 */
#include "ProfileFile.h"

#include "IntegerText.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Each call overwrites test.ini, so a loop over cases gets a profile of that case's text alone.
ProfileFile ProfileWith(const TempFolder& folder, const std::string& text) {
    return ProfileFile(folder.Write("test.ini", text));
}

struct ReadCase {
    const char* what;
    const char* text;
    const char* section;
    const char* key;
    // "<default>" as the expected value means the key counts as absent.
    const char* expected;  // read with the default "<default>"
};

// One pair of matching quotes is dropped, so ""v"" reads as "v" and "v' stays as written. A line
// that starts with ';' once trimmed is a comment and can't be reached even by the key ";k". Parts
// of a section given twice are read as one section, and the first matching key wins. CR, LF and CR
// LF all end a line.
const ReadCase kReadCases[] = {
    {"plain value", "[Set]\nA=1\n", "Set", "A", "1"},
    {"section and key ignore letter case", "[SeT]\nImageSize=2\n", "set", "IMAGESIZE", "2"},
    {"first = splits", "[S]\nk=a=b\n", "S", "k", "a=b"},
    {"blanks around key and value are trimmed", "[S]\n  k \t=  v w \t\n", "S", "k", "v w"},
    {"blanks inside the brackets are trimmed", "[ S ]\nk=v\n", "S", "k", "v"},
    {"one pair of double quotes is dropped", "[S]\nk=\"\"v\"\"\n", "S", "k", "\"v\""},
    {"single quotes are dropped too", "[S]\nk='v'\n", "S", "k", "v"},
    {"quotes that do not match stay", "[S]\nk=\"v'\n", "S", "k", "\"v'"},
    {"a lone quote stays", "[S]\nk=\"\n", "S", "k", "\""},
    {"an empty value is empty, not the default", "[S]\nk=\n", "S", "k", ""},
    {"a key without = reads as the default", "[S]\nk\n", "S", "k", "<default>"},
    {"a comment line is no key", "[S]\n;k=1\n", "S", ";k", "<default>"},
    {"an indented comment line is no key", "[S]\n  ; k=1\n", "S", "; k", "<default>"},
    {"the first of duplicate keys wins", "[S]\nk=1\nK=2\n", "S", "k", "1"},
    {"a section given twice is one section", "[S]\na=1\n[T]\n[s]\nb=2\n", "S", "b", "2"},
    {"first duplicate wins across both parts", "[S]\nk=1\n[s]\nk=2\n", "S", "k", "1"},
    {"keys before the first section belong to none", "k=1\n[S]\n", "S", "k", "<default>"},
    {"a missing section gives the default", "[S]\nk=1\n", "T", "k", "<default>"},
    {"keys of the next section are not seen", "[S]\n[T]\nk=1\n", "S", "k", "<default>"},
    {"CR LF line ends", "[S]\r\nk=v\r\nj=w\r\n", "S", "j", "w"},
    {"CR line ends", "[S]\rk=v\r", "S", "k", "v"},
    {"last line without a line end", "[S]\nk=v", "S", "k", "v"},
    {"a UTF-8 byte order mark before the first section", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "v"},
    {"a section header without ]", "[S\nk=v\n", "S", "k", "v"},
};

TEST(ProfileFileRead, FollowsTheProfileConventions) {
    TempFolder folder;
    for (const ReadCase& c : kReadCases) {
        const ProfileFile profile = ProfileWith(folder, c.text);
        // `<< c.what` names the failing case, since all cases share one test.
        EXPECT_EQ(profile.ReadString(c.section, c.key, "<default>"), c.expected) << c.what;
    }
}

// IsOpen() is true for a path that doesn't exist yet; reads then work on empty text, and opening
// doesn't create the file.
TEST(ProfileFileRead, MissingFileReadsAsEmptyAndIsNotCreated) {
    TempFolder folder;
    const ProfileFile profile(folder / "missing.ini");
    EXPECT_TRUE(profile.IsOpen());
    EXPECT_EQ(profile.ReadString("S", "k", "d"), "d");
    EXPECT_TRUE(profile.ReadSectionKeys("S").empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.ini"));
}

// Boundary check: a 3000-character value and a 3000-character default both come back as 2047
// characters, and a value of exactly 2047 characters is kept whole.
TEST(ProfileFileRead, ValueAndDefaultAreCutAt2047Characters) {
    TempFolder folder;
    const std::string longValue(3000, 'x');
    const ProfileFile profile = ProfileWith(folder, "[S]\nk=" + longValue + "\n");
    EXPECT_EQ(profile.ReadString("S", "k", ""), longValue.substr(0, 2047));
    EXPECT_EQ(profile.ReadString("S", "missing", longValue).size(), 2047u);
    const ProfileFile exact = ProfileWith(folder, "[S]\nk=" + longValue.substr(0, 2047) + "\n");
    EXPECT_EQ(exact.ReadString("S", "k", "").size(), 2047u);
}

struct IntegerCase {
    const char* value;  // nullptr: key missing
    int expected;       // read with default -99
};

// Decimal takes an optional sign; hex takes 0x, 0X or $. $FFFFFFFF wraps to -1, but $100000000 and
// decimals outside int range give the default. Trailing letters, an inner blank, or a bare sign or
// prefix also give the default. "\"5\"" reads as 5 because the quotes are dropped before parsing.
const IntegerCase kIntegerCases[] = {
    {"12", 12},          {"-12", -12},       {"+7", 7},          {"0x10", 16},
    {"0X1f", 31},        {"0x", -99},        {"0xg", -99},       {"$10", 16},
    {"-$10", -16},       {"$FFFFFFFF", -1},  {"$100000000", -99}, {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},       {"2147483648", -99}, {"abc", -99},
    {"12abc", -99},      {"", -99},          {"1 2", -99},       {"\"5\"", 5},
    {nullptr, -99},      {"00012", 12},      {"-", -99},         {"$", -99},
};

TEST(ProfileFileRead, IntegersAreDecimalOrHexadecimalElseTheDefault) {
    TempFolder folder;
    for (const IntegerCase& c : kIntegerCases) {
        // For the nullptr case only the section header is written, so the key is missing.
        const std::string text = c.value ? std::string("[S]\nk=") + c.value + "\n" : "[S]\n";
        const ProfileFile profile = ProfileWith(folder, text);
        EXPECT_EQ(profile.ReadInteger("S", "k", -99), c.expected) << (c.value ? c.value : "missing");
    }
}

// A parsed non-zero integer is true and 0 or 0x0 is false. "yes" and an empty value don't parse,
// so they return whichever default is passed; "word" shows this with both defaults.
TEST(ProfileFileRead, TruthValuesAreNonZeroIntegers) {
    TempFolder folder;
    const ProfileFile profile =
        ProfileWith(folder, "[S]\nzero=0\ntwo=2\nminus=-1\nword=yes\nempty=\nhex=0x0\n");
    EXPECT_FALSE(profile.ReadBool("S", "zero", true));
    EXPECT_TRUE(profile.ReadBool("S", "two", false));
    EXPECT_TRUE(profile.ReadBool("S", "minus", false));
    EXPECT_TRUE(profile.ReadBool("S", "word", true));
    EXPECT_FALSE(profile.ReadBool("S", "word", false));
    EXPECT_TRUE(profile.ReadBool("S", "empty", true));
    EXPECT_FALSE(profile.ReadBool("S", "hex", true));
    EXPECT_TRUE(profile.ReadBool("S", "missing", true));
}

// Keys come in file order from both [Pictures] and [pictures], with the duplicate b.jpg and the
// key A.jpg that has no '='. The comment and the blank line are skipped. Section names are listed
// once each, spelled as they first appear. KeyExists ignores letter case but looks in one section
// only.
TEST(ProfileFileKeys, ListsKeysInFileOrderWithDuplicatesWithoutComments) {
    TempFolder folder;
    const ProfileFile profile = ProfileWith(
        folder, "[Pictures]\nb.jpg=1\n; note\nA.jpg\n\nb.jpg=0\n[Music]\nm.mp3=1\n[pictures]\nc=1\n");
    EXPECT_EQ(profile.ReadSectionKeys("PICTURES"),
              (std::vector<std::string>{"b.jpg", "A.jpg", "b.jpg", "c"}));
    EXPECT_TRUE(profile.KeyExists("pictures", "a.JPG"));
    EXPECT_FALSE(profile.KeyExists("pictures", "m.mp3"));
    EXPECT_EQ(profile.ReadSectionNames(), (std::vector<std::string>{"Pictures", "Music"}));
    EXPECT_TRUE(profile.SectionExists("music"));
    EXPECT_FALSE(profile.SectionExists("Web"));
}

// The key names go through a 16384-character buffer: each name takes its length plus one, and
// one place is left for the end of the list.
TEST(ProfileFileKeys, KeyNameBufferCutsTheLastNameThatFitsInPart) {
    TempFolder folder;
    // The 1000+i prefix makes each name distinct and shows its position; 'n' pads it to the length
    // asked.
    auto name = [](int i, std::size_t length) {
        std::string n = std::to_string(1000 + i);
        n.resize(length, 'n');
        return n;
    };
    struct Case {
        const char* what;
        std::vector<std::size_t> lengths;
        std::vector<std::size_t> expected;  // lengths of the names listed
    };
    // 163 names of 99 characters use 16300 places. 16384 - 16300 = 84 are left; one is kept for
    // the list end, which leaves 83, so a name of at most 82 characters fits.
    std::vector<std::size_t> full(163, 99);  // 163 * 100 = 16300 places
    auto with = [&](std::initializer_list<std::size_t> more) {
        auto v = full;
        v.insert(v.end(), more);
        return v;
    };
    // With 81, the name uses 82 places and 2 are left; one is the list end, and the single place
    // left can't hold a name plus its end, so the 5 is dropped. A 90-character name is cut to 82
    // and fills the buffer.
    const Case cases[] = {
        {"the last name is cut to the room left", with({200}), with({82})},
        {"names that fill the buffer exactly all fit", with({82}), with({82})},
        {"a name after a full buffer is not seen", with({82, 1}), with({82})},
        {"one place left holds no name", with({81, 5}), with({81})},
        {"names after a cut one are not seen", with({90, 4, 4}), with({82})},
    };
    for (const Case& c : cases) {
        std::string text = "[S]\n";
        for (std::size_t i = 0; i < c.lengths.size(); ++i)
            text += name(static_cast<int>(i), c.lengths[i]) + "=1\n";
        const ProfileFile profile = ProfileWith(folder, text);
        const auto keys = profile.ReadSectionKeys("S");
        std::vector<std::size_t> lengths;
        for (const auto& k : keys) lengths.push_back(k.size());
        EXPECT_EQ(lengths, c.expected) << c.what;
        if (!keys.empty()) {
            // A name that is cut must be the start of the full name at its position, cut at its
            // end rather than mixed up.
            const std::string last = name(static_cast<int>(keys.size() - 1), 200);
            EXPECT_EQ(keys.back(), last.substr(0, keys.back().size())) << c.what;
        }
    }
}

struct WriteCase {
    const char* what;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// The matching line is rewritten as key=value with the key spelled as the file has it ("b", not
// "B"), so its spacing and "; x" go. A comment line counts as a section entry for placing a new
// key. Each CR and LF in a value becomes a blank, so a value can't start a new [Set] line.
const WriteCase kWriteCases[] = {
    {"changes only the value of the first matching line",
     "; head\n[Set]\nA=1\n  b = 2 ; x\nb=3\n[Other]\nb=4\n", "set", "B", "9",
     "; head\n[Set]\nA=1\nb=9\nb=3\n[Other]\nb=4\n"},
    {"a value that reads back the same leaves the line as it was",
     "[Set]\n  k = \"v\"  \r\n", "Set", "k", "v", "[Set]\n  k = \"v\"  \r\n"},
    {"a new key goes after the section's last entry, before its blank lines",
     "[Set]\na=1\n; c\n\n[Caption]\nx=1\n", "Set", "New", "5",
     "[Set]\na=1\n; c\nNew=5\n\n[Caption]\nx=1\n"},
    {"a new key goes into the first part of a section given twice",
     "[S]\na=1\n[T]\n[S]\nb=2\n", "s", "c", "3", "[S]\na=1\nc=3\n[T]\n[S]\nb=2\n"},
    {"a new section is added at the end after a blank line", "[Set]\na=1\n", "Caption", "X",
     "10", "[Set]\na=1\n\n[Caption]\nX=10\n"},
    {"a file without a final line end gets one before the new lines", "[Set]\na=1", "Set",
     "b", "2", "[Set]\na=1\nb=2\n"},
    {"new lines take the file's line end", "[Set]\r\na=1\r\n", "Other", "b", "",
     "[Set]\r\na=1\r\n\r\n[Other]\r\nb=\r\n"},
    {"an empty file gets the section and the key", "", "Set", "k", "v", "[Set]\nk=v\n"},
    {"a key without = gets one", "[S]\nk\n", "S", "k", "v", "[S]\nk=v\n"},
    {"line breaks inside a value become blanks", "[S]\n", "S", "k", "a\r\n[Set]\nb",
     "[S]\nk=a  [Set] b\n"},
};

TEST(ProfileFileWrite, ChangesOnlyTheWrittenLine) {
    TempFolder folder;
    for (const WriteCase& c : kWriteCases) {
        ProfileFile profile = ProfileWith(folder, c.before);
        profile.WriteString(c.section, c.key, c.value);
        // Text() is the in-memory result before saving; the file must hold the same bytes after
        // Flush.
        EXPECT_EQ(profile.Text(), c.after) << c.what;
        ASSERT_TRUE(profile.Flush()) << c.what;
        EXPECT_EQ(ReadWholeFile(profile.FileName()), c.after) << c.what;
    }
}

// The file doesn't exist yet. The lowest int is written as decimal text, bools as 1 and 0, and an
// empty value reads as empty rather than the default.
TEST(ProfileFileWrite, WrittenValuesReadBack) {
    TempFolder folder;
    ProfileFile profile(folder / "new.ini");
    profile.WriteInteger("S", "neg", -2147483647 - 1);
    profile.WriteBool("S", "yes", true);
    profile.WriteBool("S", "no", false);
    profile.WriteString("S", "empty", "");
    EXPECT_EQ(profile.ReadString("S", "neg", ""), "-2147483648");
    EXPECT_EQ(profile.ReadInteger("S", "neg", 0), -2147483647 - 1);
    EXPECT_EQ(profile.ReadString("S", "yes", ""), "1");
    EXPECT_EQ(profile.ReadString("S", "no", ""), "0");
    EXPECT_EQ(profile.ReadString("S", "empty", "d"), "");
    ASSERT_TRUE(profile.Flush());
    const ProfileFile again(folder / "new.ini");
    // Reopening from disk must give the same text that was kept in memory.
    EXPECT_EQ(again.Text(), profile.Text());
}

// A profile without a file name still keeps writes for reading, but Flush has nowhere to save and
// returns false.
TEST(ProfileFileFlush, ClosedProfileDoesNotFlush) {
    ProfileFile profile;
    profile.WriteString("S", "k", "1");
    EXPECT_EQ(profile.ReadString("S", "k", ""), "1");
    EXPECT_FALSE(profile.Flush());
}

// The parent path is a regular file, so the save fails and that file keeps its one byte "x".
TEST(ProfileFileFlush, FolderThatIsAFileFails) {
    TempFolder folder;
    const std::string notAFolder = folder.Write("plain", "x");
    ProfileFile profile(notAFolder + "/s.ini");
    profile.WriteString("S", "k", "1");
    EXPECT_FALSE(profile.Flush());
    EXPECT_EQ(ReadWholeFile(notAFolder), "x");
}

// The target name is a folder; Flush fails without replacing or removing it.
TEST(ProfileFileFlush, TargetThatIsAFolderIsLeftAlone) {
    TempFolder folder;
    const std::string target = folder.MakeFolder("s.ini");
    ProfileFile profile(folder / "s.ini");
    profile.WriteString("S", "k", "1");
    EXPECT_FALSE(profile.Flush());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "s.ini"));
}

// ParseInteger allows leading blanks only and has no 0x form; ParseProfileInteger adds 0x.
TEST(IntegerText, ParseIntegerHasNoZeroXPrefix) {
    EXPECT_EQ(ParseInteger("0x10"), std::nullopt);
    EXPECT_EQ(ParseProfileInteger("0x10"), 16);
    EXPECT_EQ(ParseInteger("  42"), 42);
    EXPECT_EQ(ParseInteger("42 "), std::nullopt);
}

}  // namespace

// Settings files that would exhaust memory are not read and never overwritten; the size limit
// and the line limit are each passed by one file.
TEST(ProfileFileRead, HugeFilesReadAsEmptyAndAreNeverOverwritten) {
    TempFolder folder;
    struct Huge {
        const char* what;
        std::string line;
        std::size_t bytes;
    };
    // The first file is 100 MiB of 1 KB lines and is too large by size. The second has kMaxLines +
    // 10 lines of two bytes each, so it is too large by line count while much smaller.
    const Huge cases[] = {
        {"100 MB of long lines", "[S]\nk=" + std::string(1000, 'v') + "\n", std::size_t(100) << 20},
        {"more lines than allowed", "a\n", (ProfileFile::kMaxLines + 10) * 2},
    };
    for (const Huge& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder / "huge.ini";
        {
            std::string chunk;
            while (chunk.size() < (std::size_t(1) << 20)) chunk += c.line;
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            for (std::size_t written = 0; written < c.bytes; written += chunk.size()) out << chunk;
        }
        const auto sizeBefore = std::filesystem::file_size(path);
        ProfileFile profile(path);
        EXPECT_TRUE(profile.TooLarge());
        EXPECT_EQ(profile.ReadString("S", "k", "default"), "default");
        // The write is kept in memory, but Flush refuses and the file size on disk stays the same.
        profile.WriteString("S", "k", "1");
        EXPECT_FALSE(profile.Flush());
        EXPECT_EQ(std::filesystem::file_size(path), sizeBefore);
        // Removing the file makes the next case start from nothing and frees the disk space.
        std::filesystem::remove(path);
    }
}

// Random bytes are read as some text and written back unchanged apart from the written key.
TEST(ProfileFileRead, RandomBytesReadAndSaveWithoutLoss) {
    TempFolder folder;
    std::string bytes(1 << 20, '\0');
    unsigned seed = 99;
    for (char& b : bytes) {
        // A fixed-seed linear congruential step whose top byte fills each position, so every run
        // checks the same 1 MiB.
        seed = seed * 1103515245u + 12345u;
        b = static_cast<char>(seed >> 24);
    }
    const std::string path = folder.Write("random.ini", bytes);
    ProfileFile profile(path);
    EXPECT_FALSE(profile.TooLarge());
    // Reading must neither drop nor change any byte, NUL bytes included.
    EXPECT_EQ(profile.Text(), bytes);
    (void)profile.ReadSectionNames();
    profile.WriteString("Zelvo Added", "Key", "value");
    ASSERT_TRUE(profile.Flush());
    const std::string saved = ReadWholeFile(path);
    // The new section is only appended: the first bytes.size() bytes must still be the original
    // ones.
    EXPECT_EQ(saved.substr(0, bytes.size()), bytes);
    EXPECT_EQ(ProfileFile(path).ReadString("Zelvo Added", "Key", ""), "value");
}

// Names and values are bytes to the profile file: UTF-8 and bytes that are no UTF-8 at all are
// read as written, found again by the same bytes, and saved without a byte changed.
TEST(ProfileFileRead, NonAsciiKeysAndValuesKeepTheirBytes) {
    TempFolder folder;
    const std::string original =
        "[Pictures]\r\n"
        "C:\\Bilder\\\xC3\x96lberg\xE2\x80\x93Sonne.jpg=1\r\n"
        "caf\xE9.jpg=1\r\n"
        "[captions]\r\n"
        "\xC3\x96lberg\xE2\x80\x93Sonne.jpg=Gr\xC3\xB6\xC3\x9F" "e \xE2\x9C\x93\r\n";
    const std::string path = folder.Write("s.ini", original);
    ProfileFile profile(path);
    EXPECT_EQ(profile.ReadSectionKeys("Pictures"),
              (std::vector<std::string>{"C:\\Bilder\\\xC3\x96lberg\xE2\x80\x93Sonne.jpg", "caf\xE9.jpg"}));
    EXPECT_EQ(profile.ReadString("captions", "\xC3\x96lberg\xE2\x80\x93Sonne.jpg", ""),
              "Gr\xC3\xB6\xC3\x9F" "e \xE2\x9C\x93");
    // A value with non-ASCII bytes is saved with them unchanged.
    profile.WriteString("Set", "ScrName", "\xC3\x84rger \xFF");
    ASSERT_TRUE(profile.Flush());
    // The new section follows a blank line, and both use the file's CR LF line end.
    EXPECT_EQ(ReadWholeFile(path), original + "\r\n[Set]\r\nScrName=\xC3\x84rger \xFF\r\n");
    // Only the ASCII names are given in other letter case; the non-ASCII value must still match
    // byte for byte.
    EXPECT_EQ(ProfileFile(path).ReadString("set", "scrname", ""), "\xC3\x84rger \xFF");
}
