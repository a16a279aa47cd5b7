// A made screensaver's settings file as the runtime reads it at start-up: every option and both
// lists come back as the maker wrote them.
#include "MadeSettings.h"

#include "EffectChoice.h"
#include "FileHelpers.h"
#include "MakerFixture.h"
#include "MediaLists.h"
#include "RegistryFile.h"

#include <gtest/gtest.h>

namespace {

class MadeSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetConfiguration();
        // No registry: the builder's folder is one of the fixed fallbacks.
        SetRegistryFileName(world.File("registry.ini"));
        world.Picture("photos/b.jpg");
        world.Picture("photos/A.jpg");
        world.Picture("photos/c.bmp");
        world.Picture("photos/skipped.png");
        world.Picture("odd=name.bmp");
        world.Text("tune.mp3", "sound");
        world.Text("tunes/x.flac", "sound");
        world.Text("tunes/y.mp3", "sound");
    }
    void TearDown() override {
        ResetConfiguration();
        SetRegistryFileName(std::nullopt);
        SetProgramArgument0("");
    }

    // The runtime's start-up up to the lists, started as the made program.
    void LoadAsTheRuntime(const std::string& program) {
        SetProgramArgument0(program);
        LocateFiles();
        LoadSettings();
        LoadListSection("Pictures", ScreensaverSettings.Pictures);
        LoadListSection("Music", ScreensaverSettings.Music);
    }

    MakerWorld world;
};

TEST_F(MadeSettingsTest, TheRuntimeReadsBackEveryOptionAndList) {
    const std::vector<std::string> args = {
        "show", world.File("photos"), world.File("odd=name.bmp"), "--music", world.File("tune.mp3"),
        "--music", world.File("tunes"), "--title", "Seaside", "--interval", "9", "--effects", "5,84,118",
        "--captions", "--into", world.File("savers")};
    const auto result = world.Run(args);
    ASSERT_EQ(result.status, 0) << result.err;

    const std::string folder = world.File("savers/show/");
    LoadAsTheRuntime(folder + "show");
    EXPECT_EQ(SettingsFileName, folder + "show.002");
    const TSaverSetting& loaded = ScreensaverSettings;

    // The folder gives its JPEG files, then its BMP files, each sorted by name; no PNG.
    EXPECT_EQ(loaded.Pictures, (TMediaList{world.File("photos/A.jpg"), world.File("photos/b.jpg"),
                                           world.File("photos/c.bmp"), world.File("odd=name.bmp")}));
    EXPECT_EQ(loaded.Music,
              (TMediaList{world.File("tune.mp3"), world.File("tunes/y.mp3"), world.File("tunes/x.flac")}));

    EXPECT_EQ(loaded.ScrName, "Seaside");
    EXPECT_EQ(loaded.ImageInterval, 9);
    EXPECT_EQ(loaded.ImageSize, 0);      // fit to the screen
    EXPECT_EQ(loaded.ImageSequence, 2);  // Intelligent Random
    EXPECT_EQ(loaded.EffectSpeed2, 3);
    EXPECT_EQ(loaded.useeffects.Styles(), (std::vector<int>{5, 84, 118}));
    EXPECT_EQ(loaded.Caption.Position, 3);  // the bottom of the display
    EXPECT_FALSE(loaded.Caption.ForceHide);
    EXPECT_EQ(loaded.Caption.FontName, "DejaVu Sans");
    EXPECT_EQ(loaded.Caption.FontSize, 20);
    EXPECT_TRUE(loaded.Back_Mode_UseColor);
    EXPECT_EQ(loaded.BackgroundColor, 0);
    EXPECT_TRUE(loaded.MouseMove);
    EXPECT_TRUE(loaded.MousePress);
    EXPECT_TRUE(loaded.KeyboardPress);
    EXPECT_FALSE(loaded.OnlyEscKeyExit);
    EXPECT_TRUE(loaded.PlayMusic);
    EXPECT_TRUE(loaded.LoopMusic);
    EXPECT_FALSE(loaded.RandomMusic);

    // And every other option is the record the maker filled.
    TSaverSetting expected = MadeScreensaverSettings(ParseMakerArguments(args), "Seaside", true);
    expected.Pictures = loaded.Pictures;
    expected.Music = loaded.Music;
    expected.TempImageFile = folder + "tempimagefile";
    EXPECT_EQ(loaded, expected);
}

TEST_F(MadeSettingsTest, WithoutOptionsAllStylesNoCaptionsNoMusic) {
    const auto result = world.Run({"plain", world.File("photos"), "--into", world.File("savers")});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string settings = MakerWorld::ReadAll(world.File("savers/plain/plain.002"));
    std::string allStyles;
    for (int style = 1; style <= 150; ++style) allStyles += std::to_string(style) + ",";
    EXPECT_NE(settings.find("\nuseeffects=" + allStyles + "\n"), std::string::npos) << "the settings form of 1-150";

    LoadAsTheRuntime(world.File("savers/plain/plain"));
    const TSaverSetting& loaded = ScreensaverSettings;
    EXPECT_EQ(loaded.ScrName, "plain");
    EXPECT_EQ(loaded.ImageInterval, 6);
    EXPECT_EQ(loaded.useeffects, AllTransitionStyles());
    EXPECT_EQ(loaded.Caption.Position, 0);
    EXPECT_FALSE(loaded.PlayMusic);
    EXPECT_TRUE(loaded.Music.empty());
    EXPECT_EQ(loaded.Pictures.size(), 3u);
}

}  // namespace
