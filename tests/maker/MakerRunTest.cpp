// zelvoscreen-new from its arguments to the files it writes: what it makes, what it refuses and
// that a refused or failed run leaves every file as it was.
#include "MakerFixture.h"

#include "ProfileFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// "@/" in a text stands for the world's folder.
std::string Placed(const MakerWorld& world, const std::string& text) {
    // Only the '@' is replaced, so the slash stays as the separator: with a root of /tmp/w,
    // "--into=@/savers" becomes "--into=/tmp/w/savers". The search scans the whole text, not just
    // its start, and resumes just past the inserted root, so a "@/" inside the root itself is
    // never replaced again.
    std::string placed = text;
    for (auto at = placed.find("@/"); at != std::string::npos; at = placed.find("@/", at + world.Root().size())) {
        placed.replace(at, 1, world.Root());
    }
    return placed;
}
// Places each text in turn and keeps their order, because the expected key lists are compared in
// order.
std::vector<std::string> Placed(const MakerWorld& world, const std::vector<std::string>& texts) {
    std::vector<std::string> placed;
    for (const std::string& text : texts) placed.push_back(Placed(world, text));
    return placed;
}

// Each test gets a fresh world: good pictures in three formats, files with picture names but text
// inside, a music folder of mixed case and kinds, and an already taken target folder.
class MakerRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp stops the test before its body, so no case runs against a maker
        // that has no runtime to link to.
        ASSERT_FALSE(world.environment.Runtime.empty()) << "the runtime is not built beside the maker";
        world.Picture("photos/a.jpg");
        world.Picture("photos/b.bmp", Qt::blue);
        world.Picture("more/c.jpg", Qt::green);
        world.Picture("pic.bmp");
        world.Picture("odd=name.bmp");
        world.Folder("empty");
        world.Picture("pngs/x.png");
        world.Picture("pngs/y.png");
        // Text under picture names: junk.jpg is refused on its own, and broken/ is a folder whose
        // one JPEG cannot be read ("none of the 1 JPEG, GIF and BMP files").
        world.Text("junk.jpg", "not a picture at all");
        world.Text("broken/a.jpg", "not a picture either");
        // Only this tune holds real sound; the tunes/ files hold plain text, and the made cases
        // still accept them, so the folder is listed by extension. notes.txt must be left out.
        fs::copy_file(ZELVO_TEST_DATA_DIR "/music/tone.mp3", world.File("tune.mp3"));
        for (const char* name : {"tunes/b.mp3", "tunes/D.MP3", "tunes/c.ogg", "tunes/a.wav", "tunes/notes.txt"})
            world.Text(name, "sound");
        // A folder with no music extension at all, for the "no MP3, WAV, Ogg or FLAC file"
        // refusal.
        world.Text("silent/notes.txt", "no sound here");
        // Exists before any run, so making "taken" into savers/ must be refused.
        world.Folder("savers/taken");
    }

    MakerWorld world;
};

// One run of the maker. status is the expected exit code, and message is a fragment with "@/"
// placeholders. The key lists are compared exactly against the [Pictures] and [Music] sections,
// and an empty musicKeys also means PlayMusic must be "0".
struct RunCase {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string message;  // part of the error line; of the report for a made screensaver
    std::vector<std::string> pictureKeys = {};
    std::vector<std::string> musicKeys = {};
};

// Written in the --into=VALUE form, so the placeholder sits in the middle of an argument.
const std::string kSavers = "--into=@/savers";

// In the expected keys, folders always end with "/" whether or not it was given. The same folder
// given twice is one key, '=' in a path is stored as "**", and tunes/b.mp3 comes before
// tunes/D.MP3, so the name sort there ignores letter case.
const RunCase kMadeCases[] = {
    {"a folder", {"garden", "@/photos", kSavers}, 0, "Made \"garden\" in @/savers/garden", {"@/photos/"}},
    {"two folders and a picture", {"trip", "@/photos/", "@/more", "@/pic.bmp", kSavers}, 0,
     "Made \"trip\" in @/savers/trip", {"@/photos/", "@/more/", "@/pic.bmp"}},
    {"a picture whose name holds =", {"odd", "@/odd=name.bmp", kSavers}, 0, "Made \"odd\"", {"@/odd**name.bmp"}},
    {"a single PNG picture", {"png", "@/pngs/x.png", kSavers}, 0, "Made \"png\"", {"@/pngs/x.png"}},
    {"the same folder twice", {"twice", "@/photos", "@/photos/", kSavers}, 0, "Made \"twice\"", {"@/photos/"}},
    {"a music file", {"tuned", "@/photos", "--music", "@/tune.mp3", kSavers}, 0, "Made \"tuned\"", {"@/photos/"},
     {"@/tune.mp3"}},
    {"a music folder: MP3 first, then the rest, each sorted by name",
     {"tunes", "@/photos", "--music=@/tunes", kSavers}, 0, "Made \"tunes\"", {"@/photos/"},
     {"@/tunes/b.mp3", "@/tunes/D.MP3", "@/tunes/a.wav", "@/tunes/c.ogg"}},
    {"a title", {"titled", "@/photos", "--title", "My Garden", kSavers}, 0, "Made \"My Garden\" in @/savers/titled",
     {"@/photos/"}},
    {"options after --", {"dashed", kSavers, "--", "@/photos"}, 0, "Made \"dashed\"", {"@/photos/"}},
};

// Every refusal exits with 2. The "-x" case puts kSavers and "--" first so that "-x" is taken as
// the NAME rather than as an option.
const RunCase kRefusedCases[] = {
    {"an existing target", {"taken", "@/photos", kSavers}, 2, "@/savers/taken already exists"},
    {"an empty folder", {"e", "@/empty", kSavers}, 2, "only the JPEG, GIF and BMP files of a folder are shown"},
    {"a folder of PNG files", {"p", "@/pngs", kSavers}, 2,
     "@/pngs: no JPEG, GIF or BMP picture in this folder (only the JPEG, GIF and BMP files of a folder are shown"},
    {"a folder of unreadable pictures", {"b", "@/broken", kSavers}, 2, "none of the 1 JPEG, GIF and BMP files"},
    {"a missing folder", {"m", "@/photos", "@/nowhere", kSavers}, 2, "@/nowhere: no such folder or picture"},
    {"a picture the reader refuses", {"j", "@/junk.jpg", kSavers}, 2, "@/junk.jpg: not a picture the show can read"},
    {"an empty NAME", {"", "@/photos", kSavers}, 2, "the NAME of the screensaver is empty"},
    {"a NAME with /", {"a/b", "@/photos", kSavers}, 2, "the NAME \"a/b\" holds \"/\""},
    {"a NAME starting with -", {kSavers, "--", "-x", "@/photos"}, 2, "the NAME \"-x\" starts with \"-\""},
    {"the NAME ..", {"..", "@/photos", kSavers}, 2, "the NAME \"..\" names a folder"},
    {"the NAME .", {".", "@/photos", kSavers}, 2, "the NAME \".\" names a folder"},
    {"a NAME with a double quote", {"a\"b", "@/photos", kSavers}, 2, "holds a control character or one of"},
    {"a NAME with $", {"a$b", "@/photos", kSavers}, 2, "holds a control character or one of"},
    {"a NAME with a tab", {"a\tb", "@/photos", kSavers}, 2, "the NAME \"a\\x09b\" holds a control character"},
    {"a title with a backslash", {"t", "@/photos", "--title", "a\\b", kSavers}, 2, "the --title \"a\\b\" holds"},
    {"an interval of words", {"i", "@/photos", "--interval", "six", kSavers}, 2,
     "--interval six: give a whole number of seconds from 1 to 3600"},
    {"an interval of 0", {"i", "@/photos", "--interval=0", kSavers}, 2, "--interval 0: give a whole number"},
    {"an interval above an hour", {"i", "@/photos", "--interval=3601", kSavers}, 2, "--interval 3601:"},
    {"a fractional interval", {"i", "@/photos", "--interval=2.5", kSavers}, 2, "--interval 2.5:"},
    {"a style above 150", {"f", "@/photos", "--effects", "5,151", kSavers}, 2, "--effects 5,151: there is no style 151"},
    {"a style of words", {"f", "@/photos", "--effects", "fade", kSavers}, 2, "\"fade\" is no style number"},
    {"a missing music file", {"n", "@/photos", "--music", "@/none.mp3", kSavers}, 2,
     "@/none.mp3: no such music file or folder"},
    {"a music folder without music", {"n", "@/photos", "--music", "@/silent", kSavers}, 2,
     "@/silent: no MP3, WAV, Ogg or FLAC file in this music folder"},
    {"an unknown option", {"u", "@/photos", "--colour", kSavers}, 2, "unknown option --colour"},
    {"an option that takes no value", {"u", "@/photos", "--captions=yes", kSavers}, 2, "--captions takes no value"},
    {"a NAME without pictures", {"lonely", kSavers}, 2, "no folder or picture to show was given"},
    {"nothing at all", {}, 2, "the NAME of the screensaver is missing"},
    {"an option without its value", {"v", "@/photos", kSavers, "--interval"}, 2, "--interval needs a value"},
};

// Decides from the expected fragment, not from the case's description, whether the usage text must
// follow. "a missing folder" expects "no such folder or picture", which holds none of these words,
// so it must stay a single line.
[[nodiscard]] bool IsUsageError(const std::string& message) {
    return message.find("unknown option") != std::string::npos || message.find("missing") != std::string::npos ||
           message.find("no folder or picture to show") != std::string::npos ||
           message.find("needs a value") != std::string::npos || message.find("takes no value") != std::string::npos;
}

TEST_F(MakerRunTest, MakesTheScreensaverTheArgumentsAskFor) {
    for (const RunCase& c : kMadeCases) {
        SCOPED_TRACE(c.what);
        const auto result = world.Run(Placed(world, c.args));
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_NE(result.out.find(Placed(world, c.message)), std::string::npos) << result.out;

        // Every made case gives NAME as its first argument, even "options after --", and no NAME
        // holds a placeholder.
        const std::string name = c.args.front();
        const std::string target = world.File("savers/" + name);
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(target)) files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        // Exactly two entries; after sorting, NAME comes before NAME.002 because it is a prefix of
        // it.
        EXPECT_EQ(files, (std::vector<std::string>{name, name + ".002"}));
        const fs::path program = target + "/" + name;
        EXPECT_TRUE(fs::is_symlink(program));
        EXPECT_EQ(fs::read_symlink(program).string(), world.environment.Runtime);

        // Read through ProfileFile rather than the runtime's list loader, so the raw keys are
        // compared, such as the "**" form of '='.
        const ProfileFile settings(target + "/" + name + ".002");
        EXPECT_EQ(settings.ReadSectionKeys("Pictures"), Placed(world, c.pictureKeys));
        EXPECT_EQ(settings.ReadSectionKeys("Music"), Placed(world, c.musicKeys));
        EXPECT_EQ(settings.ReadString("Set", "PlayMusic", ""), c.musicKeys.empty() ? "0" : "1");
    }
}

TEST_F(MakerRunTest, RefusesWithOneLineAndWritesNothing) {
    for (const RunCase& c : kRefusedCases) {
        SCOPED_TRACE(c.what);
        const auto before = world.Listing();
        const auto result = world.Run(Placed(world, c.args));
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.out, "");
        ASSERT_TRUE(result.err.starts_with("zelvoscreen-new: ")) << result.err;
        // With no line end, find gives npos and the first line is the whole of stderr.
        const std::string firstLine = result.err.substr(0, result.err.find('\n'));
        EXPECT_NE(firstLine.find(Placed(world, c.message)), std::string::npos) << result.err;
        // For a usage error the rest must be the usage text; otherwise nothing may follow the
        // first line.
        const std::string afterFirstLine = result.err.substr(firstLine.size() + 1);
        if (IsUsageError(c.message)) {
            EXPECT_TRUE(afterFirstLine.starts_with("usage: zelvoscreen-new NAME FOLDER_OR_PICTURE...")) << result.err;
        } else {
            EXPECT_EQ(afterFirstLine, "") << "more than one line";
        }
        // The listing holds every file's bytes, each link's target and each folder, so any file
        // made, removed or changed fails the case.
        EXPECT_EQ(world.Listing(), before) << "a refused run wrote files";
    }
}

TEST_F(MakerRunTest, HelpPrintsTheUsage) {
    const auto result = world.Run({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.starts_with("usage: zelvoscreen-new NAME FOLDER_OR_PICTURE...")) << result.out;
    EXPECT_NE(result.out.find("--install-desktop"), std::string::npos);
    EXPECT_EQ(result.err, "");
}

// Without --into the target is DataHome/zelvoscreen/NAME, and NAME is also the program's file
// name.
TEST_F(MakerRunTest, MakesIntoTheUsersDataFolderByDefault) {
    const auto result = world.Run({"Garden", world.File("photos")});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string program = world.File("home/.local/share/zelvoscreen/Garden/Garden");
    EXPECT_TRUE(fs::is_symlink(program));
    // This path has no blanks, so the report prints it unquoted.
    EXPECT_NE(result.out.find(program + " /s\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(program + " /c\n"), std::string::npos) << result.out;
    // Without --install-desktop the desktop is only told about.
    EXPECT_NE(result.out.find("\"Garden\"  " + program + " -root \\n\\\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Exec=" + program + " -root\n"), std::string::npos) << result.out;
    // Without --install-desktop, neither ~/.xscreensaver nor the applications folder may come into
    // being.
    EXPECT_FALSE(fs::exists(world.File("home/.xscreensaver")));
    EXPECT_FALSE(fs::exists(world.File("home/.local/share/applications")));
}

TEST_F(MakerRunTest, InstallDesktopWritesTheEntryAndTheXScreenSaverProgram) {
    // The NAME holds a blank, so the path is quoted in Exec= and in the XScreenSaver line, but not
    // in TryExec=. Name= comes from --title, while the .desktop file is named after NAME.
    const auto result = world.Run({"Sea Side", world.File("photos"), "--title", "Seaside", "--install-desktop"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string program = world.File("home/.local/share/zelvoscreen/Sea Side/Sea Side");
    const std::string entry = MakerWorld::ReadAll(world.File("home/.local/share/applications/screensavers/Sea Side.desktop"));
    EXPECT_NE(entry.find("\nName=Seaside\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=\"" + program + "\" -root\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nTryExec=" + program + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nOnlyShowIn=MATE;XFCE;\n"), std::string::npos) << entry;
    // No ~/.xscreensaver existed, so it is made holding only the programs resource, in the same
    // form as the "a missing file" edit case.
    EXPECT_EQ(MakerWorld::ReadAll(world.File("home/.xscreensaver")),
              "programs:\t\\\n\"Seaside\"  \"" + program + "\" -root \\n\\\n\n");
    EXPECT_NE(result.out.find("Wrote " + world.File("home/.local/share/applications/screensavers/Sea Side.desktop")),
              std::string::npos) << result.out;
}

// The entry's Exec= names another program. Comparing the whole listing shows that the screensaver
// folder was not made either.
TEST_F(MakerRunTest, InstallDesktopRefusesToOverwriteAnotherProgramsEntry) {
    world.Text("home/.local/share/applications/screensavers/garden.desktop", "[Desktop Entry]\nExec=other -root\n");
    const auto before = world.Listing();
    const auto result = world.Run({"garden", world.File("photos"), "--install-desktop"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("garden.desktop already exists for another program"), std::string::npos) << result.err;
    EXPECT_EQ(world.Listing(), before);
}

// Failures while writing: what was written is taken away again, parent folders made included.
TEST_F(MakerRunTest, AFailedRunTakesAwayWhatItWrote) {
    // A plain file stands where the applications folder must be made, so writing the desktop entry
    // fails after the screensaver was already written.
    world.Text("home/.local/share/applications", "a file where the applications folder belongs");
    world.Text("plain-file", "x");
    // Both cases exit with 1, a failure while writing, unlike the 2 of a refusal.
    struct Failing {
        const char* what;
        std::vector<std::string> args;
    } const cases[] = {
        {"a desktop entry that cannot be written, after the screensaver was made",
         {"g", world.File("photos"), "--into", world.File("new/deeper"), "--install-desktop"}},
        {"a target folder below a file", {"g", world.File("photos"), "--into", world.File("plain-file/savers")}},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = world.Listing();
        const auto result = world.Run(c.args);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.err.starts_with("zelvoscreen-new: ")) << result.err;
        EXPECT_EQ(world.Listing(), before);
    }
}

TEST_F(MakerRunTest, RefusesWithoutTheRuntime) {
    // An empty runtime path makes the run fail with 1 before anything is written.
    world.environment.Runtime.clear();
    const auto before = world.Listing();
    const auto result = world.Run({"g", world.File("photos"), "--into", world.File("savers")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("cannot find the runtime zelvoscreen"), std::string::npos) << result.err;
    EXPECT_EQ(world.Listing(), before);
}

}  // namespace
