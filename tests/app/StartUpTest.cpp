/*
 * Tests start-up: command-line parsing into the globals RunMode, ParentWindow and
 * PreviousForegroundWindow, the parent-window number reader, and the start-up configuration load.
 * StartUpTest installs a foreground-window backend that always reports kFocusedWindow, so a parse
 * that saves the focused window can be told from one that does not. It resets run state before and
 * after each test. LoadConfigurationTest uses the configuration fixture's folders and pins the
 * random seed, so the loaded shuffle can be rebuilt by hand; its TearDown releases the seed.
 */
#include "StartUp.h"

#include "ConfigurationFixture.h"
#include "MediaLists.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Only needs to differ from 0 and from the 9 preset before each parse, so that a capture shows in
// the result.
constexpr WindowHandle kFocusedWindow = 0x3a00007;

// A desktop whose focused window is kFocusedWindow, for the duration of a test.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset before installing the backend, so globals left by another test cannot affect this
        // one.
        ResetRunState();
        // Only the query is given; the second member is left null.
        SetForegroundWindowBackend({[] { return kFocusedWindow; }, nullptr});
    }
    void TearDown() override {
        // The backend is cleared before the reset, so no later test sees this fixture's fixed
        // window.
        SetForegroundWindowBackend({});
        ResetRunState();
    }
};

// One row: the arguments, then the RunMode, ParentWindow and foreground capture expected after
// parsing them.
struct CommandLineCase {
    std::vector<std::string> arguments;  // after argument 0
    std::int32_t runMode;
    std::int32_t parentWindow;
    // True only for rows expecting rmShow, where the parse should store the focused window.
    bool capturesForeground;
};

TEST_F(StartUpTest, ParseCommandLineChoosesTheRunMode) {
    // Per the rows, only the second character of the first argument selects the mode, in either
    // case: c is config, p and a need a following number, and any other letter gives show.
    // Arguments shorter than two characters, and p or a with no second argument, leave rmNoSwitch.
    const CommandLineCase cases[] = {
        {{}, rmNoSwitch, 0, false},
        {{"/c"}, rmConfig, 0, false},
        {{"/c:42"}, rmConfig, 0, false},  // the number after the letter is not used
        {{"-C", "42"}, rmConfig, 0, false},
        {{"/S"}, rmShow, 0, true},
        {{"/s"}, rmShow, 0, true},
        {{"-s"}, rmShow, 0, true},
        {{"/screen"}, rmShow, 0, true},
        {{"/x"}, rmShow, 0, true},
        {{"xs"}, rmShow, 0, true},  // the first character is skipped whatever it is
        {{"//"}, rmShow, 0, true},
        {{"/p", "42"}, rmPreview, 42, false},
        {{"/P", "42", "extra"}, rmPreview, 42, false},
        {{"/p", "abc"}, rmPreview, 0, false},  // the preview is still made, without a parent
        {{"/p"}, rmNoSwitch, 0, false},
        {{"/a", "42"}, rmPassword, 42, false},
        {{"/a", "abc"}, rmPassword, 0, false},
        {{"/a"}, rmNoSwitch, 0, false},
        {{"s"}, rmNoSwitch, 0, false},  // one character: no letter left to read
        {{"/"}, rmNoSwitch, 0, false},
        {{""}, rmNoSwitch, 0, false},
    };
    for (const CommandLineCase& c : cases) {
        // Argument 0 is a program path containing a space; the expected results show it is never
        // read as a switch.
        std::vector<std::string> arguments = {"/opt/savers/My Saver.scr"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        std::string shown;
        // The brackets make empty arguments visible in failure messages; the "" row prints as [].
        for (const std::string& argument : c.arguments) shown += "[" + argument + "]";
        // State left by an earlier parse must not leak into the next one.
        RunMode = rmPassword;
        // Nonzero presets make a row that expects 0 prove the parse wrote the field instead of
        // leaving it.
        ParentWindow = 7;
        PreviousForegroundWindow = 9;
        ParseCommandLine(arguments);
        EXPECT_EQ(RunMode, c.runMode) << shown;
        EXPECT_EQ(ParentWindow, c.parentWindow) << shown;
        // The expected value is kFocusedWindow from the backend, or 0 rather than the preset 9.
        EXPECT_EQ(PreviousForegroundWindow, c.capturesForeground ? kFocusedWindow : 0) << shown;
    }
}

// The accepted text is an optional sign followed by decimal digits within int32_t. Anything else
// sets 0, including 2147483648, which is INT32_MAX + 1, surrounding spaces and a lone sign.
TEST_F(StartUpTest, ReadParentWindowTakesSigned32BitDecimalsOnly) {
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"42", 42},
        {"0", 0},
        {"-17", -17},
        {"+17", 17},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", 0},  // out of range
        {"-2147483649", 0},
        {"99999999999999999999", 0},
        {"abc", 0},
        {"12abc", 0},
        {"0x1F", 0},  // decimal only
        {"$1F", 0},
        {" 42", 0},
        {"42 ", 0},
        {"", 0},
        {"+", 0},
        {"-", 0},
        {"+-1", 0},
    };
    for (const auto& c : cases) {
        // The preset 5 means a rejected text must actively set 0.
        ParentWindow = 5;
        ReadParentWindow(c.text);
        EXPECT_EQ(ParentWindow, c.expected) << '"' << c.text << '"';
    }
}

// The start-up load on a screensaver folder: each step needs the one before it.
class LoadConfigurationTest : public ConfigurationTest {
protected:
    void TearDown() override {
        FixRandomSeed(std::nullopt);
        ConfigurationTest::TearDown();
    }
};

TEST_F(LoadConfigurationTest, LocatesReadsFillsTheListsThenShuffles) {
    const std::string pictures = folder_.MakeFolder("pictures");
    std::string pictureKeys;
    // Twelve names, p10.jpg to p21.jpg, give the seeded shuffle room to differ from file order,
    // which the test requires.
    for (int i = 0; i < 12; ++i) {
        // Built in steps: GCC 12 warns falsely about "literal" + std::to_string(...).
        std::string name = std::to_string(10 + i);
        name.insert(0, 1, 'p');
        name += ".jpg";
        folder_.Write("pictures/" + name, "x");
        // Picture keys are absolute paths under the pictures folder, each with value 1.
        pictureKeys += pictures + name + "=1\n";
    }
    // Found only in the builder's sample folder, which LocateFiles sets before the lists load.
    folder_.Write("builder/sample/theme.mp3", "x");
    // Both files go in the saver folder, which the checks below expect as exeFolder_.
    folder_.Write("saver/intro.swf", "x");
    folder_.Write("saver/clip.avi", "x");
    // Back image and media are given as bare names; the checks expect each to be resolved against
    // the builder or executable folder.
    WriteSettings("[Set]\nImageSequence=2\nBack_Image_Filename=back.jpg\n"
                  "[Pictures]\n" + pictureKeys +
                  "[Music]\ntheme.mp3=1\n[Flash]\nintro.swf=1\n[Video]\nclip.avi=1\n"
                  "[Web]\nhttp://www.example.org/=1\n");

    // Pinned so the shuffle is reproducible; TearDown passes nullopt to release it.
    FixRandomSeed(1234);
    LoadConfiguration();
    // Copied because ResetConfiguration clears the global.
    const TSaverSetting loaded = ScreensaverSettings;

    // The same steps by hand, with the same seed for the shuffle.
    ResetConfiguration();
    LocateFiles();
    LoadSettings();
    TMediaList expectedPictures;
    LoadListSection("Pictures", expectedPictures);
    // The unshuffled copy shows that the shuffle really changed the order.
    const TMediaList inFileOrder = expectedPictures;
    ShuffleList(expectedPictures);

    EXPECT_EQ(loaded.ImageSequence, 2) << "the settings are read before the lists are shuffled";
    EXPECT_EQ(loaded.Back_Image_Filename, builderFolder_ + "back.jpg")
        << "the places are set before the settings are read";
    EXPECT_EQ(loaded.Pictures, expectedPictures);
    EXPECT_NE(loaded.Pictures, inFileOrder) << "intelligent random shuffles the pictures";
    // theme.mp3 exists only under builder/sample, so this path proves the sample folder was
    // searched.
    EXPECT_EQ(loaded.Music, TMediaList{builderFolder_ + "sample/theme.mp3"});
    EXPECT_EQ(loaded.Flash, TMediaList{exeFolder_ + "intro.swf"});
    EXPECT_EQ(loaded.Video, TMediaList{exeFolder_ + "clip.avi"});
    EXPECT_EQ(loaded.Web, TMediaList{"http://www.example.org/"});
}

// A static preview is wanted only with Build_UseStaticPreview=1 and an existing image. Only then
// does Build_StaticImage become an absolute path under the executable folder; otherwise it stays
// as written.
TEST_F(LoadConfigurationTest, StaticPreviewNeedsTheSettingAndAUsablePicture) {
    folder_.Write("saver/still.jpg", "x");
    const struct {
        const char* settings;
        bool wanted;
        const char* staticImageAfter;  // "%E" stands for the executable's folder
    } cases[] = {
        {"Build_UseStaticPreview=1\nBuild_StaticImage=still.jpg\n", true, "%Estill.jpg"},
        {"Build_UseStaticPreview=1\nBuild_StaticImage=missing.jpg\n", false, "missing.jpg"},
        {"Build_UseStaticPreview=0\nBuild_StaticImage=still.jpg\n", false, "still.jpg"},
        {"Build_UseStaticPreview=1\n", false, ""},
    };
    for (const auto& c : cases) {
        // Reset for each row, so a path resolved in an earlier row cannot carry over.
        ResetConfiguration();
        WriteSettings(std::string("[Set]\n") + c.settings);
        LoadConfiguration();
        std::string after = c.staticImageAfter;
        // Expands the marker; for example, "%Estill.jpg" becomes exeFolder_ + "still.jpg".
        if (after.starts_with("%E")) after = exeFolder_ + after.substr(2);
        EXPECT_EQ(StaticPreviewWanted(), c.wanted) << c.settings;
        EXPECT_EQ(ScreensaverSettings.Build_StaticImage, after) << c.settings;
    }
}

}  // namespace
