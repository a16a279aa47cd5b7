// The slideshow driver's choices, stepped by hand: picture order, shuffle, captions,
// per-picture effect sets, speed table, interval, splash, scrambled pictures, and the rhythm
// of the timer around transitions.
#include "RunZelvoscreen.h"

#include "Random.h"
#include "ScrambledPicture.h"
#include "Settings.h"
#include "ShowFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/stat.h>

namespace {

// The three colours differ enough that CentreColour of the displayed picture tells which file is
// on screen.
const Color24 kRed = RgbColor(220, 0, 0);
const Color24 kGreen = RgbColor(0, 200, 0);
const Color24 kBlue = RgbColor(0, 0, 210);

// Each test starts from reset configuration, a fixed random seed and three solid pictures in a
// scratch folder, so picture order, shuffle and effect choice repeat from run to run.
class DriverTest : public ::testing::Test {
protected:
    ScratchFolder folder;

    void SetUp() override {
        ResetConfiguration();
        RandSeed(1234);
        WriteSolidBmp(folder.File("red.bmp"), kRed);
        WriteSolidBmp(folder.File("green.bmp"), kGreen);
        WriteSolidBmp(folder.File("blue.bmp"), kBlue);
        TSaverSetting& s = ScreensaverSettings;
        // In order, no caption, one second between pictures, speed 1, and only effect 5, so
        // Style() reads 5 whenever a listed picture is drawn with an effect.
        s.Pictures = {folder.File("red.bmp"), folder.File("green.bmp"), folder.File("blue.bmp")};
        s.ImageSequence = 0;
        s.Caption.Position = 0;
        s.ImageInterval = 1;
        s.EffectSpeed2 = 1;
        s.useeffects = ParseEffectList("5,");
        s.Back_Mode_UseColor = true;
        // Unscrambled copies are written beside this name, as the later test of the temporary file
        // checks.
        s.TempImageFile = folder.File("tempimagefile");
        // An empty settings file is opened, so no captions or effects sections leak in from an
        // earlier test.
        UseSettingsText("");
    }
    void TearDown() override { ResetConfiguration(); }

    // The "captions" and "effects" sections come from the open settings file.
    void UseSettingsText(const std::string& text) {
        // The file is rewritten and reopened on each call, so a later call replaces the sections
        // of an earlier one.
        WriteTextFile(folder.File("show.002"), text);
        SettingsFile.Open(folder.File("show.002"));
    }
};

TEST_F(DriverTest, StartsWithA100MsTimerAndNoPicture) {
    // Before any tick, the timer runs at 100 ms and nothing has been chosen yet.
    DriverRig rig;
    EXPECT_EQ(rig.timer->Interval(), 100);
    EXPECT_TRUE(rig.timer->Enabled());
    EXPECT_EQ(rig.driver->CurrentIndex, -1);
    EXPECT_TRUE(rig.driver->CurrentFile.empty());
    EXPECT_TRUE(rig.driver->FirstCycle);
    EXPECT_EQ(rig.Display().Align(), alClient);
    EXPECT_TRUE(rig.Display().Center());
    EXPECT_FALSE(rig.Display().AutoSize());
}

TEST_F(DriverTest, SpeedTableSetsStepAndDelayAndLeavesOtherValuesAlone) {
    struct Row {
        int speed, step, delay;
    };
    // For example, speed 2 gives step 6 and delay 20; speeds 0, 6 and -1 keep step 4 and delay 30,
    // the same values speed 3 sets.
    const Row rows[] = {{1, 10, 1}, {2, 6, 20}, {3, 4, 30}, {4, 2, 30}, {5, 1, 30},
                        // Out of the table: the control's initial values stay.
                        {0, 4, 30}, {6, 4, 30}, {-1, 4, 30}};
    for (const Row& row : rows) {
        ScreensaverSettings.EffectSpeed2 = row.speed;
        // A new rig is built for each speed, because the speed is read from the settings when the
        // rig is made.
        DriverRig rig;
        EXPECT_EQ(rig.Display().Step(), row.step) << "speed " << row.speed;
        EXPECT_EQ(rig.Display().Delay(), row.delay) << "speed " << row.speed;
    }
}

TEST_F(DriverTest, InOrderWalksTheListAndWraps) {
    DriverRig rig;
    // The fourth tick wraps to index 0 (3 % 3), so red comes back.
    const Color24 expected[] = {kRed, kGreen, kBlue, kRed, kGreen};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(rig.Tick()) << "tick " << i;
        EXPECT_EQ(rig.driver->CurrentIndex, i % 3);
        EXPECT_EQ(CentreColour(rig.Display().Picture()), expected[i]) << "tick " << i;
        // The transition has completed: the timer waits ImageInterval seconds.
        EXPECT_FALSE(rig.Display().Busy());
        EXPECT_TRUE(rig.timer->Enabled());
        // ImageInterval is in seconds: 1 becomes a 1000 ms timer once the transition has finished.
        EXPECT_EQ(rig.timer->Interval(), 1000);
    }
}

TEST_F(DriverTest, ShuffleNeverRepeatsThePictureJustShown) {
    ScreensaverSettings.ImageSequence = 1;
    DriverRig rig;
    std::set<int> seen;
    int previous = -1;
    // 120 draws from three pictures check the no-repeat rule many times and make it near certain
    // that each picture turns up.
    for (int i = 0; i < 120; ++i) {
        ASSERT_TRUE(rig.Tick());
        const int index = rig.driver->CurrentIndex;
        EXPECT_NE(index, previous) << "tick " << i;
        seen.insert(index);
        previous = index;
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(DriverTest, ShuffleOfOnePictureShowsItAgainWithANewTransition) {
    ScreensaverSettings.ImageSequence = 1;
    // With a single picture the no-repeat rule cannot hold: index 0 comes back with a new effect,
    // and the timer stays on instead of stalling.
    ScreensaverSettings.Pictures = {folder.File("green.bmp")};
    DriverRig rig;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(rig.Tick());
        EXPECT_EQ(rig.driver->CurrentIndex, 0);
        EXPECT_EQ(rig.Display().Style(), 5);
        EXPECT_TRUE(rig.timer->Enabled());
    }
}

TEST_F(DriverTest, CaptionsComeFromTheSectionOrTheFileName) {
    ScreensaverSettings.Caption.Position = 1;
    UseSettingsText("[captions]\nRED.bmp=A red one\ngreen.bmp=\n");
    struct Row {
        bool preview, forceHide;
        int position;
        const char* red;
        const char* green;
        const char* blue;
    };
    // Red's key is upper case in the section, green's value is empty, and blue has no entry, so
    // its caption falls back to the file name without its extension.
    const Row rows[] = {
        {false, false, 1, "A red one", "", "blue"},  // key ignores case; empty value: none
        {false, false, 0, "", "", ""},                 // position 0: no caption
        {false, true, 1, "", "", ""},                  // forced off
        {true, false, 1, "", "", ""},                  // the preview shows none
    };
    for (const Row& row : rows) {
        ScreensaverSettings.Caption.Position = static_cast<std::uint8_t>(row.position);
        ScreensaverSettings.Caption.ForceHide = row.forceHide;
        // The rig is built with the preview flag of the row.
        DriverRig rig(row.preview);
        for (const char* caption : {row.red, row.green, row.blue}) {
            ASSERT_TRUE(rig.Tick());
            EXPECT_EQ(rig.Display().CaptionText, caption) << rig.driver->CurrentFile;
        }
    }
}

TEST_F(DriverTest, PerPictureEffectsUseTheNameWithoutBrackets) {
    WriteSolidBmp(folder.File("sea[1].bmp"), kBlue);
    ScreensaverSettings.Pictures = {folder.File("sea[1].bmp"), folder.File("red.bmp"), folder.File("green.bmp")};
    // The name sea[1].bmp is looked up as sea1.bmp; red.bmp has an empty list, so style 0;
    // green.bmp has no entry, so useeffects applies.
    UseSettingsText("[effects]\nsea1.bmp=12,\nred.bmp=\n");
    DriverRig rig;
    ASSERT_TRUE(rig.Tick());
    EXPECT_EQ(rig.Display().Style(), 12);
    ASSERT_TRUE(rig.Tick());
    EXPECT_EQ(rig.Display().Style(), 0) << "an empty list shows the picture at once";
    EXPECT_EQ(CentreColour(rig.Display().Picture()), kRed);
    EXPECT_TRUE(rig.timer->Enabled()) << "style 0 still completes";
    ASSERT_TRUE(rig.Tick());
    EXPECT_EQ(rig.Display().Style(), 5) << "no entry: useeffects";
}

TEST_F(DriverTest, StyleIsAUniformMemberOfOneToOneFifty) {
    // An empty set gives style 0.
    EXPECT_EQ(ChooseStyle(EffectSet{}), 0);
    // Only members outside 1..150: shown without an effect rather than drawing for ever.
    EffectSet outside;
    outside.Include(0);
    outside.Include(151);
    EXPECT_EQ(ChooseStyle(outside), 0);

    // From 0, 3, 150 and 151 only 3 and 150 lie in 1..150; 200 draws with the fixed seed hit both
    // of them and nothing else.
    EffectSet some = ParseEffectList("0,3,150,151,");
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(ChooseStyle(some));
    EXPECT_EQ(drawn, (std::set<int>{3, 150}));
}

TEST_F(DriverTest, IntervalZeroShowsOnlyTheFirstPicture) {
    // Interval 0 leaves a 0 ms timer after the first picture, and the next Tick reports that
    // nothing more happens.
    ScreensaverSettings.ImageInterval = 0;
    DriverRig rig;
    ASSERT_TRUE(rig.Tick());
    EXPECT_EQ(CentreColour(rig.Display().Picture()), kRed);
    EXPECT_TRUE(rig.timer->Enabled());
    EXPECT_EQ(rig.timer->Interval(), 0);
    EXPECT_FALSE(rig.Tick());
}

TEST_F(DriverTest, SplashComesFirstAtOnceThenTheListWithItsEffects) {
    // The splash is shown at once with style 0, before any list entry, so CurrentIndex stays -1
    // while FirstCycle turns false.
    WriteSolidBmp(folder.File("splash.bmp"), RgbColor(250, 250, 0));
    ScreensaverSettings.ShowSplash = true;
    ScreensaverSettings.SplashImage = folder.File("splash.bmp");
    DriverRig rig;
    ASSERT_TRUE(rig.Tick());
    EXPECT_EQ(CentreColour(rig.Display().Picture()), RgbColor(250, 250, 0));
    EXPECT_EQ(rig.Display().Style(), 0);
    EXPECT_EQ(rig.driver->CurrentIndex, -1);
    EXPECT_FALSE(rig.driver->FirstCycle);
    ASSERT_TRUE(rig.Tick());
    EXPECT_EQ(rig.driver->CurrentIndex, 0);
    EXPECT_EQ(rig.Display().Style(), 5);
}

TEST_F(DriverTest, EmptyListLeavesTheTimerOffForGood) {
    // With an empty list, only the splash is shown; afterwards the timer is left off and
    // FirstCycle stays true.
    ScreensaverSettings.Pictures.clear();
    ScreensaverSettings.ShowSplash = true;
    WriteSolidBmp(folder.File("splash.bmp"), kRed);
    ScreensaverSettings.SplashImage = folder.File("splash.bmp");
    DriverRig rig;
    ASSERT_TRUE(rig.Tick());
    EXPECT_FALSE(rig.timer->Enabled());
    EXPECT_TRUE(rig.driver->FirstCycle);
}

TEST_F(DriverTest, NoTransitionStartedStillKeepsTheShowMoving) {
    // The first picture is missing and nothing was ever loaded, so Execute starts nothing and
    // no OnComplete comes; the timer is armed again and the next picture follows.
    ScreensaverSettings.Pictures = {folder.File("missing.bmp"), folder.File("green.bmp")};
    DriverRig rig;
    ASSERT_TRUE(rig.Tick());
    EXPECT_FALSE(rig.Display().Picture().HasGraphic());
    EXPECT_TRUE(rig.timer->Enabled());
    ASSERT_TRUE(rig.Tick());
    EXPECT_EQ(CentreColour(rig.Display().Picture()), kGreen);
}

TEST_F(DriverTest, UnreadablePictureKeepsThePreviousOne) {
    // The index moves on to the broken entry while the display keeps the red picture, and the show
    // carries on.
    WriteTextFile(folder.File("broken.bmp"), "not a picture");
    ScreensaverSettings.Pictures = {folder.File("red.bmp"), folder.File("broken.bmp")};
    DriverRig rig;
    ASSERT_TRUE(rig.Tick());
    ASSERT_TRUE(rig.Tick());
    EXPECT_EQ(rig.driver->CurrentIndex, 1);
    EXPECT_EQ(CentreColour(rig.Display().Picture()), kRed);
    EXPECT_TRUE(rig.timer->Enabled());
}

// Entries that name no readable picture are passed over one a tick, plain or scrambled: a
// FIFO (which would block a reader waiting for a writer), a device, a folder, a link loop, an
// empty and a corrupt file. The picture after them is shown.
TEST_F(DriverTest, BadEntriesArePassedOverOneATick) {
    const std::string fifo = folder.File("fifo.bmp");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder.File("zero.jpg"));
    std::filesystem::create_directory(folder.File("folder.png"));
    std::filesystem::create_symlink(folder.File("loop.gif"), folder.File("loop.gif"));
    WriteTextFile(folder.File("empty.jpg"), "");
    WriteTextFile(folder.File("corrupt.png"), "\x89PNG\r\n\x1A\n not a picture");
    const std::vector<std::string> bad = {fifo, folder.File("zero.jpg"), folder.File("folder.png"),
                                          folder.File("loop.gif"), folder.File("empty.jpg"),
                                          folder.File("corrupt.png")};
    // The same bad entries are run plain and then with ImageEncrypt set; the good scrambled entry
    // is made with UnscrambleFile, which is its own inverse, so it reads back as red.
    for (const bool scrambled : {false, true}) {
        SCOPED_TRACE(scrambled ? "scrambled" : "plain");
        ScreensaverSettings.ImageEncrypt = scrambled;
        const std::string good = folder.File(scrambled ? "red-scrambled.bmp" : "red.bmp");
        if (scrambled) UnscrambleFile(folder.File("red.bmp"), good);
        ScreensaverSettings.Pictures = bad;
        ScreensaverSettings.Pictures.push_back(good);
        DriverRig rig;
        // Each bad entry costs exactly one tick: the index advances to it and the timer is armed
        // again.
        for (std::size_t i = 0; i < bad.size(); ++i) {
            ASSERT_TRUE(rig.Tick()) << bad[i];
            EXPECT_EQ(rig.driver->CurrentIndex, int(i));
            EXPECT_TRUE(rig.timer->Enabled());
        }
        ASSERT_TRUE(rig.Tick());
        EXPECT_EQ(CentreColour(rig.Display().Picture()), kRed);
    }
}

// A scrambled picture is read whole; one too large for that is refused before any reading
// (the file here is sparse, so it costs no disk).
TEST_F(DriverTest, HugeScrambledPictureIsRefusedUnread) {
    const std::string huge = folder.File("huge.bmp");
    WriteTextFile(huge, "");
    // 300 << 20 bytes is 300 MiB; resize_file extends the empty file without writing data.
    std::filesystem::resize_file(huge, std::uintmax_t(300) << 20);
    bool loaded = false;
    // The throw comes before the callback runs, so loaded stays false.
    EXPECT_THROW((void)WithUnscrambledCopy(huge, folder.File("tempimagefile"),
                                           [&](const std::string&) { loaded = true; }),
                 std::runtime_error);
    EXPECT_FALSE(loaded);
}

TEST_F(DriverTest, ScrambledPicturesGoThroughAFreshTemporaryFileThatIsRemoved) {
    // Scrambling green.bmp this way gives a file that the encrypted path reads back as green.
    UnscrambleFile(folder.File("green.bmp"), folder.File("green-scrambled.bmp"));
    ScreensaverSettings.Pictures = {folder.File("green-scrambled.bmp"), folder.File("red.bmp")};
    ScreensaverSettings.ImageEncrypt = true;
    DriverRig rig;
    ASSERT_TRUE(rig.Tick());
    EXPECT_EQ(CentreColour(rig.Display().Picture()), kGreen);
    EXPECT_EQ(rig.driver->LastScrambledLoad(), ScrambledLoad::TemporaryFile);
    const std::filesystem::path used = rig.driver->LastTemporaryFile();
    // The copy is made beside TempImageFile, is named after it, keeps the picture's .bmp
    // extension, and is deleted once loaded.
    EXPECT_EQ(used.parent_path(), folder.path) << "the program's folder comes first";
    EXPECT_EQ(used.extension(), ".bmp");
    EXPECT_EQ(used.filename().string().rfind("tempimagefile", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(used));
    // A plain picture, complemented all the same, cannot be read: the green one stays.
    ASSERT_TRUE(rig.Tick());
    // The plain red file fails to load once complemented, so the display still shows green.
    EXPECT_EQ(CentreColour(rig.Display().Picture()), kGreen);
}

TEST_F(DriverTest, ScrambledPictureWhenTheProgramFolderTakesNoFileUsesAnotherFolder) {
    // A program folder that cannot take the file (here: one that does not exist, which holds
    // for every user, root included).
    UnscrambleFile(folder.File("blue.bmp"), folder.File("blue-scrambled.bmp"));
    ScreensaverSettings.Pictures = {folder.File("blue-scrambled.bmp")};
    ScreensaverSettings.ImageEncrypt = true;
    // The folder gone/ is never created, so no file can be written there.
    ScreensaverSettings.TempImageFile = folder.File("gone/tempimagefile");
    DriverRig rig;
    ASSERT_TRUE(rig.Tick());
    EXPECT_EQ(CentreColour(rig.Display().Picture()), kBlue);
    EXPECT_EQ(rig.driver->LastScrambledLoad(), ScrambledLoad::TemporaryFile);
    const std::filesystem::path used = rig.driver->LastTemporaryFile();
    // The copy went to another folder and was still deleted afterwards.
    EXPECT_NE(used.parent_path(), folder.path / "gone");
    EXPECT_FALSE(std::filesystem::exists(used));
}

TEST_F(DriverTest, UnscrambleIsItsOwnInverse) {
    // The length is given explicitly because the leading zero byte would otherwise end the string.
    WriteTextFile(folder.File("a.bin"), std::string("\x00\x01\xfe\xffxyz", 7));
    UnscrambleFile(folder.File("a.bin"), folder.File("b.bin"));
    UnscrambleFile(folder.File("b.bin"), folder.File("c.bin"));
    std::ifstream b(folder.File("b.bin"), std::ios::binary), c(folder.File("c.bin"), std::ios::binary);
    const std::string bs((std::istreambuf_iterator<char>(b)), {}), cs((std::istreambuf_iterator<char>(c)), {});
    // The first pass gives the complement of each byte; the second restores the original seven
    // bytes.
    EXPECT_EQ(bs, std::string("\xff\xfe\x01\x00\x87\x86\x85", 7));
    EXPECT_EQ(cs, std::string("\x00\x01\xfe\xffxyz", 7));
    // A missing source file throws instead of producing an empty output.
    EXPECT_THROW(UnscrambleFile(folder.File("none.bin"), folder.File("d.bin")), std::runtime_error);
}

TEST_F(DriverTest, DestroyingTheDriverMidTransitionStopsItWithoutCompletion) {
    // Speed 5 gives step 1 and delay 30, the slowest setting, so the transition is still running
    // when it is checked.
    ScreensaverSettings.EffectSpeed2 = 5;
    auto rig = std::make_unique<DriverRig>();
    // Threaded mode lets Tick return while the effect is still drawing.
    rig->Display().SetThreaded(true);
    ASSERT_TRUE(rig->Tick());
    EXPECT_TRUE(rig->Display().Busy());
    EXPECT_FALSE(rig->timer->Enabled()) << "the timer never runs during a transition";
    // The driver is destroyed while the transition runs; reaching SUCCEED means the teardown
    // finished.
    rig->driver.reset();
    SUCCEED();
}

TEST_F(DriverTest, BackdropPictureIsUsedOnlyOutsideThePreview) {
    // An 8 by 8 tile, small enough for tiling to repeat it across the display.
    WriteSolidBmp(folder.File("tile.bmp"), kBlue, 8, 8);
    ScreensaverSettings.Back_Mode_UseColor = false;
    ScreensaverSettings.Back_Image_Filename = folder.File("tile.bmp");
    ScreensaverSettings.Back_Image_UseTiled = true;
    // Mode 1 means tiled and mode 2 means untiled; the preview and a missing file both fall back
    // to mode 0.
    EXPECT_EQ(DriverRig(false).Display().BackdropMode, 1);
    EXPECT_EQ(DriverRig(true).Display().BackdropMode, 0);
    ScreensaverSettings.Back_Image_UseTiled = false;
    EXPECT_EQ(DriverRig(false).Display().BackdropMode, 2);
    ScreensaverSettings.Back_Image_Filename = folder.File("missing.bmp");
    EXPECT_EQ(DriverRig(false).Display().BackdropMode, 0);
}

}  // namespace
