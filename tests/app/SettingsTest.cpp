/*
 * Checks loading and saving the settings file. It covers where the program, its settings file and
 * the builder folder are found, the defaults a missing file gives, and the special reading rules
 * of single values. Saves must rewrite only what changed, keep every other byte, and leave the old
 * file in place when writing fails. The ConfigurationTest fixture places the program and builder
 * in a temporary folder, and a test writes the settings file and registry text before calling
 * Load.
 */
#include "Settings.h"

#include "ConfigurationFixture.h"
#include "SettingsKeys.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The default style list: 105 styles.
const std::vector<int> kDefaultStyles = {
    5,   6,   7,   8,   11,  12,  14,  15,  16,  17,  22,  23,  24,  25,  28,  29,  31,  32,
    33,  34,  43,  44,  45,  46,  53,  54,  55,  57,  58,  59,  60,  61,  62,  63,  64,  65,
    66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,
    84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 101,
    102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 123,
    124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 142, 143, 144};

using SettingsFileTest = ConfigurationTest;

// Argument zero gives the program folder and the base name without its extension. The settings
// file is that name with ".002" in the same folder, where the temporary image file goes as well.
// The file is opened for reading although it does not exist.
TEST_F(SettingsFileTest, PlacesComeFromArgumentZeroAndTheRegistry) {
    Load();
    EXPECT_EQ(ExeFolder, exeFolder_);
    EXPECT_EQ(BaseName, "My Saver");
    EXPECT_EQ(SettingsFileName, exeFolder_ + "My Saver.002");
    EXPECT_EQ(BuilderFolder, builderFolder_);
    EXPECT_EQ(ScreensaverSettings.TempImageFile, exeFolder_ + "tempimagefile");
    EXPECT_TRUE(SettingsFile.IsOpen());
    EXPECT_EQ(SettingsFile.FileName(), SettingsFileName);
    EXPECT_FALSE(std::filesystem::exists(SettingsFileName)) << "opening never creates the file";
}

// A short tilde name is used as it stands, so its own settings file is read. If the long name's
// empty file were read, the interval would be the default 3, not 7.
TEST_F(SettingsFileTest, ShortNameWithTildeFindsItsSettingsFile) {
    SetProgramArgument0(exeFolder_ + "MYSAVE~1.SCR");
    WriteSettings("");
    folder_.Write("saver/MYSAVE~1.002", "[Set]\nImageInterval=7\n");
    Load();
    EXPECT_EQ(BaseName, "MYSAVE~1");
    EXPECT_EQ(ScreensaverSettings.ImageInterval, 7);
}

struct BuilderCase {
    const char* what;
    const char* registry;  // "%B" stands for the builder folder without its final "/"
    const char* expected;  // "%B/" the builder folder; "fallback" the fixed folders
};

// The search takes the screensaver's own key first, and the builder's key only when the own key is
// missing. An own key without a default value ends the search at the fallback folders. A value
// without a final "/" gets one, even one as short as "/a", while an empty value counts as none.
const BuilderCase kBuilderCases[] = {
    {"the screensaver's own key", "[Software\\Tovalin\\My Saver]\n@=%B\n"
                                  "[Software\\Tovalin\\ZelvoPro]\n@=/elsewhere\n", "%B/"},
    {"the builder's key when the own one is missing",
     "[Software\\Tovalin\\ZelvoPro]\n@=%B\n", "%B/"},
    {"a value that already ends in a separator", "[Software\\Tovalin\\ZelvoPro]\n@=%B/\n", "%B/"},
    {"an own key without a default value ends the search",
     "[Software\\Tovalin\\My Saver]\nOther=1\n[Software\\Tovalin\\ZelvoPro]\n@=%B\n",
     "fallback"},
    {"a folder of fewer than 3 characters", "[Software\\Tovalin\\ZelvoPro]\n@=/a\n", "/a/"},
    {"an empty default value", "[Software\\Tovalin\\ZelvoPro]\n@=\n", "fallback"},
    {"no key at all", "", "fallback"},
};

TEST_F(SettingsFileTest, BuilderFolderComesFromTheRegistryElseTheFixedFolders) {
    const std::string builder = builderFolder_.substr(0, builderFolder_.size() - 1);
    // The fallback the cases expect is the first fallback folder when it exists, else the second.
    const std::string fallback = FolderExists(kBuilderProFallbackFolder)
                                     ? kBuilderProFallbackFolder
                                     : kBuilderFallbackFolder;
    // Replaces every %B with the builder folder without its final "/", searching from the start
    // again after each replacement.
    auto fill = [&](std::string text) {
        for (auto pos = text.find("%B"); pos != std::string::npos; pos = text.find("%B"))
            text.replace(pos, 2, builder);
        return text;
    };
    for (const BuilderCase& c : kBuilderCases) {
        // Each case starts from a reset configuration, so the previous case's builder folder
        // cannot carry over.
        ResetConfiguration();
        SetRegistry(fill(c.registry));
        LocateFiles();
        const std::string expected =
            std::string(c.expected) == "fallback" ? fallback : fill(c.expected);
        EXPECT_EQ(BuilderFolder, expected) << c.what;
    }
}

// A load with no file gives every default, and the comparison with DefaultSettings covers the rest
// of the record. TempImageFile is copied over because Load sets it from the program folder.
TEST_F(SettingsFileTest, MissingFileGivesTheDefaults) {
    Load();
    const TSaverSetting& s = ScreensaverSettings;
    EXPECT_EQ(s.ImageInterval, 3);
    EXPECT_EQ(s.EffectSpeed2, 3);
    EXPECT_EQ(s.Caption.Position, 0);
    EXPECT_TRUE(s.PlayMusic);
    EXPECT_TRUE(s.LoopMusic);
    EXPECT_EQ(s.ImageSequence, 1);
    EXPECT_EQ(s.Caption.X, 10);
    EXPECT_EQ(s.Caption.FontName, "MS Sans Serif");
    EXPECT_EQ(s.Caption.FontSize, 9);
    EXPECT_EQ(s.Caption.FontColor, 16777215);
    EXPECT_EQ(s.ScrName, "Screensaver Setting");
    EXPECT_EQ(s.Build_BannerImage, "zelvobanner.jpg");
    EXPECT_EQ(s.WebMaxInterval, 15);
    EXPECT_TRUE(s.ImageSameMonitor);
    EXPECT_FALSE(s.MouseMove);
    EXPECT_TRUE(s.MousePress);
    EXPECT_EQ(s.Back_Image_Path, builderFolder_ + "background/");
    EXPECT_EQ(s.Back_Image_Filename, "");
    EXPECT_TRUE(s.Pictures.empty());
    EXPECT_EQ(s.useeffects.Styles(), kDefaultStyles);
    TSaverSetting defaults = DefaultSettings();
    defaults.TempImageFile = s.TempImageFile;
    EXPECT_EQ(s, defaults);
}

struct ValueCase {
    const char* what;
    const char* text;
    std::function<long long(const TSaverSetting&)> field;
    long long expected;
};

// ImageSize and the sequences keep their low 8 bits: 258 gives 2 and -1 gives 255. A caption
// position outside the accepted values becomes 0 first, since 261 would otherwise cut to 5 and be
// kept. Numbers take 0x and $ hexadecimal, and $FF00000F read as a signed 32-bit value is
// -16777201. Any nonzero number is true, and unreadable text gives the field's default.
const ValueCase kValueCases[] = {
    {"ImageSize keeps its low 8 bits", "[Set]\nImageSize=258\n",
     [](const TSaverSetting& s) { return s.ImageSize; }, 2},
    {"a sequence keeps its low 8 bits", "[Set]\nWebSequence=-1\n",
     [](const TSaverSetting& s) { return s.WebSequence; }, 255},
    {"caption position 7 is no caption", "[Caption]\nPosition=7\n",
     [](const TSaverSetting& s) { return s.Caption.Position; }, 0},
    {"caption position 5 is kept", "[caption]\nposition=5\n",
     [](const TSaverSetting& s) { return s.Caption.Position; }, 5},
    {"caption position -1 is no caption", "[Caption]\nPosition=-1\n",
     [](const TSaverSetting& s) { return s.Caption.Position; }, 0},
    {"caption position is mapped before the 8-bit cut", "[Caption]\nPosition=261\n",
     [](const TSaverSetting& s) { return s.Caption.Position; }, 0},
    {"0x10 is sixteen", "[Set]\nImageInterval=0x10\n",
     [](const TSaverSetting& s) { return s.ImageInterval; }, 16},
    {"abc gives the default", "[Set]\nImageInterval=abc\n",
     [](const TSaverSetting& s) { return s.ImageInterval; }, 3},
    {"an empty number gives the default", "[Set]\nImageInterval=\n",
     [](const TSaverSetting& s) { return s.ImageInterval; }, 3},
    {"0 is kept, not corrected", "[Set]\nImageInterval=0\n",
     [](const TSaverSetting& s) { return s.ImageInterval; }, 0},
    {"a speed of 9 is kept", "[Set]\nEffectSpeed2=9\n",
     [](const TSaverSetting& s) { return s.EffectSpeed2; }, 9},
    {"a system colour stays negative", "[Set]\nBackgroundColor=$FF00000F\n",
     [](const TSaverSetting& s) { return s.BackgroundColor; }, -16777201},
    {"truth 2 is true", "[Set]\nMouseMove=2\n",
     [](const TSaverSetting& s) { return s.MouseMove; }, 1},
    {"an unreadable truth value gives the default", "[Set]\nMousePress=yes\n",
     [](const TSaverSetting& s) { return s.MousePress; }, 1},
    {"caption keys live in section Caption, not Set", "[Set]\nX=99\n",
     [](const TSaverSetting& s) { return s.Caption.X; }, 10},
    {"an empty useeffects is the empty set", "[Set]\nuseeffects=\n",
     [](const TSaverSetting& s) { return s.useeffects.Count(); }, 0},
    {"useeffects is read from the same section however spelt", "[SET]\nUseEffects=3,4,x,\n",
     [](const TSaverSetting& s) { return s.useeffects.Count(); }, 2},
    {"a missing useeffects is the default list", "[Set]\n",
     [](const TSaverSetting& s) { return s.useeffects.Count(); }, 105},
};

// Each case reloads from a reset configuration, so only its own text is in effect. For useeffects,
// an empty value is the empty set and unreadable or empty items are skipped, so 3,4,x, gives two.
// Only a missing key gives the default styles.
TEST_F(SettingsFileTest, ValuesAreReadWithTheirSpecialSteps) {
    for (const ValueCase& c : kValueCases) {
        ResetConfiguration();
        WriteSettings(c.text);
        Load();
        // The lambda picks the member each case checks, widened to long long so byte, truth and
        // int fields compare alike.
        EXPECT_EQ(c.field(ScreensaverSettings), c.expected) << c.what;
    }
}

// A picture path without a drive letter or leading "/" is joined to the builder folder as written,
// backslashes kept; absolute paths and the empty value are left alone.
TEST_F(SettingsFileTest, BackgroundPictureIsTakenRelativeToTheBuilder) {
    const std::pair<const char*, std::string> cases[] = {
        {"pics\\b.jpg", builderFolder_ + "pics\\b.jpg"},
        {"b.jpg", builderFolder_ + "b.jpg"},
        {"C:\\pics\\b.jpg", "C:\\pics\\b.jpg"},
        {"/srv/pics/b.jpg", "/srv/pics/b.jpg"},
        {"", ""},
    };
    for (const auto& [value, expected] : cases) {
        ResetConfiguration();
        WriteSettings(std::string("[Set]\nBack_Image_Filename=") + value + "\n");
        Load();
        EXPECT_EQ(ScreensaverSettings.Back_Image_Filename, expected) << value;
    }
}

// An empty license text is filled from licensetext.txt in the builder folder, read with CR LF line
// ends; a text of its own is kept as it is.
TEST_F(SettingsFileTest, LicenseTextComesFromTheBuilderWhenEmpty) {
    folder_.Write("builder/licensetext.txt", "line 1\nline 2");
    WriteSettings("[Set]\nBuild_LicenseText=\n");
    Load();
    EXPECT_EQ(ScreensaverSettings.Build_LicenseText, "line 1\r\nline 2\r\n");

    ResetConfiguration();
    WriteSettings("[Set]\nBuild_LicenseText=Own terms\n");
    Load();
    EXPECT_EQ(ScreensaverSettings.Build_LicenseText, "Own terms");
}

// LocateFiles empties the media lists and the caption keys. It works out the settings file name
// again from argument zero, but a file already open stays open under its old name.
TEST_F(SettingsFileTest, LocateFilesEmptiesTheListsAndKeepsAnOpenFile) {
    ScreensaverSettings.Pictures = {"a"};
    ScreensaverSettings.Web = {"b"};
    CaptionKeys = {"c"};
    LocateFiles();
    EXPECT_TRUE(ScreensaverSettings.Pictures.empty());
    EXPECT_TRUE(ScreensaverSettings.Web.empty());
    EXPECT_TRUE(CaptionKeys.empty());

    SetProgramArgument0(exeFolder_ + "Other.scr");
    LocateFiles();
    EXPECT_EQ(SettingsFileName, exeFolder_ + "Other.002");
    EXPECT_EQ(SettingsFile.FileName(), exeFolder_ + "My Saver.002");
}

// A settings file as the building tool writes it (CR LF), holding every key with a value other
// than its default, list sections, captions, effects, comments and keys this program does not
// know. Five values are written in a form that a save replaces; the rest read back as they are.
const char* const kFullSettings =
    "; written by the building tool\r\n"
    "[Set]\r\n"
    "ImageSize=258\r\n"
    "ImageSequence=2\r\n"
    "FlashSequence=1\r\n"
    "VideoSequence=2\r\n"
    "WebSequence=1\r\n"
    "AllowReverseTransition=1\r\n"
    "ClearOldImage=1\r\n"
    "PlayMusic=2\r\n"
    "RandomMusic=1\r\n"
    "LoopMusic=0\r\n"
    "ImageInterval=0x10\r\n"
    "BackgroundColor=255\r\n"
    "EffectSpeed2=5\r\n"
    "PicturePath=C:\\Pictures\r\n"
    "MusicPath=C:\\Music\r\n"
    "; a comment among the options\r\n"
    "FutureOption=keep me\r\n"
    "MouseMove=1\r\n"
    "MousePress=0\r\n"
    "KeyboardPress=0\r\n"
    "ShowCursor=1\r\n"
    "OnlyEscKeyExit=1\r\n"
    "FlashMute=1\r\n"
    "FlashSize=2\r\n"
    "FlashQuality=3\r\n"
    "FlashColor=-16777201\r\n"
    "FlashStopTime=11\r\n"
    "FlashDownloadTime=21\r\n"
    "VideoMute=1\r\n"
    "VideoSize=1\r\n"
    "VideoDownloadTime=22\r\n"
    "VideoShowStatus=0\r\n"
    "VideoPreview=1\r\n"
    "FlashPreview=0\r\n"
    "WebImage=0\r\n"
    "WebSound=0\r\n"
    "WebVideo=0\r\n"
    "WebScript=0\r\n"
    "WebActiveX=0\r\n"
    "WebOffline=1\r\n"
    "WebHideScrollBar=0\r\n"
    "WebFlatBorder=0\r\n"
    "WebStopPopup=0\r\n"
    "WebInterval=12\r\n"
    "WebMaxInterval=16\r\n"
    "WebShowStatus=0\r\n"
    "RandomPosition=1\r\n"
    "ScrName = \"Autumn Walk\" \r\n"
    "BuildName=Walk\r\n"
    "BuildAuthor=A. Author\r\n"
    "BuildWebsite=http://example.org/\r\n"
    "BuildEmail=a@example.org\r\n"
    "IconFile=walk.ico\r\n"
    "ImageEncrypt=1\r\n"
    "HideZelvoText=1\r\n"
    "Build_NotCreateIcons=1\r\n"
    "Build_DisableSetupPrompt=1\r\n"
    "Build_AddPassword=1\r\n"
    "NoUserSetting=1\r\n"
    "InstallPassword=secret\r\n"
    "Build_ReadmeText=Read me\r\n"
    "Back_Mode_UseColor=0\r\n"
    "Back_Image_UseTiled=0\r\n"
    "Back_Image_Filename=pics\\b.jpg\r\n"
    "Back_Image_Path=D:\\Backgrounds\\\r\n"
    "MediaPlayerMp3=1\r\n"
    "TransparentMode=1\r\n"
    "TransparentModeColor=65280\r\n"
    "ShowSplash=1\r\n"
    "SplashImage=splash.jpg\r\n"
    "ImageSameMonitor=0\r\n"
    "FlashSameMonitor=0\r\n"
    "VideoSameMonitor=0\r\n"
    "WebSameMonitor=0\r\n"
    "useeffects=1,2,3,150,\r\n"
    "Author=The Author\r\n"
    "Website=http://example.org/walk\r\n"
    "ScrEmail=walk@example.org\r\n"
    "Build_UseBanner=1\r\n"
    "Build_HideTitle=1\r\n"
    "Build_BannerTips=Visit us\r\n"
    "Build_BannerURL=http://example.org/banner\r\n"
    "Build_BannerImage=banner.jpg\r\n"
    "Build_UseStaticPreview=1\r\n"
    "Build_StaticImage=static.jpg\r\n"
    "Build_ShowInstallLicense=1\r\n"
    "Build_LicenseText=Terms\r\n"
    "\r\n"
    "[Caption]\r\n"
    "ForceHide=1\r\n"
    "Position=7\r\n"
    "X=-5\r\n"
    "Y=40\r\n"
    "FontName=Arial\r\n"
    "FontSize=14\r\n"
    "FontColor=128\r\n"
    "FontBold=1\r\n"
    "FontItalic=1\r\n"
    "FontUnderline=1\r\n"
    "FontStrikeout=1\r\n"
    "\r\n"
    "[Pictures]\r\n"
    "C:\\Photos\\=1\r\n"
    "a**b.jpg=0\r\n"
    "\r\n"
    "[Music]\r\n"
    "song.mp3=1\r\n"
    "\r\n"
    "[Web]\r\n"
    "http://example.org/?a**1=1\r\n"
    "\r\n"
    "[captions]\r\n"
    "beach.jpg=At the beach; evening\r\n"
    "\r\n"
    "[effects]\r\n"
    "beach.jpg=5,6,\r\n"
    "[Unknown]\r\n"
    "anything = at all \r\n";

// The lines a save rewrites: each value is written in the form it reads back as.
std::string AfterSave(const std::string& builderFolder) {
    // Starts from the builder's text and rewrites the five lines whose values a save writes in
    // another form. ASSERT_NE inside the lambda returns only from the lambda, so a missing line
    // fails the test while the text is still built.
    std::string text = kFullSettings;
    auto replace = [&](const std::string& from, const std::string& to) {
        const auto pos = text.find(from);
        ASSERT_NE(pos, std::string::npos) << from;
        text.replace(pos, from.size(), to);
    };
    // 258 keeps its low 8 bits, 2 becomes the truth value 1, the hexadecimal interval turns
    // decimal, the picture becomes the builder-joined path it was loaded as, and caption position
    // 7 becomes 0.
    replace("ImageSize=258\r\n", "ImageSize=2\r\n");
    replace("PlayMusic=2\r\n", "PlayMusic=1\r\n");
    replace("ImageInterval=0x10\r\n", "ImageInterval=16\r\n");
    replace("Back_Image_Filename=pics\\b.jpg\r\n",
            "Back_Image_Filename=" + builderFolder + "pics\\b.jpg\r\n");
    replace("Position=7\r\n", "Position=0\r\n");
    return text;
}

// A save over the builder's file changes only the lines whose loaded value is written differently.
// Comments, the unknown key and section, the spaces and quotes around ScrName and the CR LF line
// ends all stay byte for byte, and loading the result gives the same record.
TEST_F(SettingsFileTest, RoundTripKeepsTheRecordAndEveryOtherByte) {
    WriteSettings(kFullSettings);
    Load();
    const TSaverSetting loaded = ScreensaverSettings;

    // Every keyed field differs from its default, so a key read from the wrong place shows.
    const TSaverSetting defaults = DefaultSettings();
    EXPECT_EQ(loaded.ImageSize, 2);
    EXPECT_EQ(loaded.ImageInterval, 16);
    EXPECT_EQ(loaded.Caption.Position, 0);
    EXPECT_EQ(loaded.Caption.X, -5);
    EXPECT_EQ(loaded.FlashColor, -16777201);
    EXPECT_EQ(loaded.ScrName, "Autumn Walk");
    EXPECT_EQ(loaded.useeffects.Styles(), (std::vector<int>{1, 2, 3, 150}));
    EXPECT_EQ(loaded.Back_Image_Filename, builderFolder_ + "pics\\b.jpg");
    EXPECT_EQ(loaded.Back_Image_Path, "D:\\Backgrounds\\");
    EXPECT_EQ(loaded.Build_LicenseText, "Terms");
    EXPECT_NE(loaded.WebShowStatus, defaults.WebShowStatus);
    EXPECT_NE(loaded.Build_ShowInstallLicense, defaults.Build_ShowInstallLicense);

    SaveSettings();
    const std::string saved = ReadWholeFile(SettingsPath());
    EXPECT_EQ(saved, AfterSave(builderFolder_));

    ResetConfiguration();
    Load();
    EXPECT_EQ(ScreensaverSettings, loaded);

    // A second save has nothing to change.
    struct stat before {};
    // The same inode and bytes after the second save show that the file was not replaced by a new
    // one when nothing had changed.
    ASSERT_EQ(::stat(SettingsPath().c_str(), &before), 0);
    SaveSettings();
    struct stat after {};
    ASSERT_EQ(::stat(SettingsPath().c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(ReadWholeFile(SettingsPath()), saved);
}

// Values set in memory for keys the save does not write, Build_BannerImage and Author here, never
// reach the file. Every key marked writtenBySave is present afterwards. The only unwritten keys
// present are the two already in the file, and they keep their old values. Just Set and Caption
// come out as sections, so no list section is made.
TEST_F(SettingsFileTest, SaveWritesEveryWrittenKeyAndLeavesTheOthers) {
    WriteSettings("[Set]\nuseeffects=\nBuild_BannerImage=mine.jpg\n");
    Load();
    ScreensaverSettings.ImageInterval = 42;
    ScreensaverSettings.Caption.Position = 4;
    ScreensaverSettings.Build_BannerImage = "changed.jpg";  // never written
    ScreensaverSettings.Author = "changed";                 // never written
    SaveSettings();

    // The saved file is read back through its own ProfileFile, so nothing loaded in memory takes
    // part in the checks.
    const ProfileFile saved(SettingsPath());
    for (const SettingKey& row : SettingKeys()) {
        if (row.writtenBySave) {
            EXPECT_TRUE(saved.KeyExists(row.section, row.key)) << row.key;
        } else if (row.key != "useeffects" && row.key != "Build_BannerImage") {
            EXPECT_FALSE(saved.KeyExists(row.section, row.key)) << row.key;
        }
    }
    EXPECT_EQ(saved.ReadString("Set", "useeffects", "<missing>"), "");
    EXPECT_EQ(saved.ReadString("Set", "Build_BannerImage", ""), "mine.jpg");
    EXPECT_EQ(saved.ReadString("Set", "ImageInterval", ""), "42");
    EXPECT_EQ(saved.ReadString("Caption", "Position", ""), "4");
    EXPECT_EQ(saved.ReadString("Set", "Back_Image_Path", ""), builderFolder_ + "background/");
    EXPECT_EQ(saved.ReadString("Set", "PlayMusic", ""), "1");
    EXPECT_EQ(saved.ReadString("Caption", "FontName", ""), "MS Sans Serif");
    EXPECT_EQ(saved.ReadSectionNames(), (std::vector<std::string>{"Set", "Caption"}));
}

// Every written key with its default, in the order of the save; the "Set" keys written after
// the caption keys join their section.
const char* const kFreshFileAfterSave =
    "[Set]\nImageSize=0\nImageSequence=1\nFlashSequence=0\nVideoSequence=0\nWebSequence=0\n"
    "AllowReverseTransition=0\nClearOldImage=0\nPlayMusic=1\nRandomMusic=0\nLoopMusic=1\n"
    "ImageInterval=3\nBackgroundColor=0\nEffectSpeed2=3\nPicturePath=\nMusicPath=\n"
    "MouseMove=0\nMousePress=1\nKeyboardPress=1\nShowCursor=0\nOnlyEscKeyExit=0\n"
    "FlashMute=0\nFlashSize=0\nFlashQuality=1\nFlashColor=0\nFlashStopTime=10\n"
    "FlashDownloadTime=20\nVideoMute=0\nVideoSize=0\nVideoDownloadTime=20\n"
    "VideoShowStatus=1\nVideoPreview=0\nFlashPreview=1\nWebImage=1\nWebSound=1\n"
    "WebVideo=1\nWebScript=1\nWebActiveX=1\nWebOffline=0\nWebHideScrollBar=1\n"
    "WebFlatBorder=1\nWebStopPopup=1\nWebInterval=10\nWebMaxInterval=15\nWebShowStatus=1\n"
    "RandomPosition=0\nScrName=Screensaver Setting\nBuildName=\nBuildAuthor=\n"
    "BuildWebsite=\nBuildEmail=\nIconFile=\nImageEncrypt=0\nHideZelvoText=0\n"
    "Build_NotCreateIcons=0\nBuild_DisableSetupPrompt=0\nBuild_AddPassword=0\n"
    "NoUserSetting=0\nInstallPassword=\nBuild_ReadmeText=\nBack_Mode_UseColor=1\n"
    "Back_Image_UseTiled=1\nBack_Image_Filename=\nBack_Image_Path=%B\nMediaPlayerMp3=0\n"
    "TransparentMode=0\nTransparentModeColor=0\nShowSplash=0\nSplashImage=\n"
    "ImageSameMonitor=1\nFlashSameMonitor=1\nVideoSameMonitor=1\nWebSameMonitor=1\n"
    "\n"
    "[Caption]\nForceHide=0\nPosition=0\nX=10\nY=10\nFontName=MS Sans Serif\nFontSize=9\n"
    "FontColor=16777215\nFontBold=0\nFontItalic=0\nFontUnderline=0\nFontStrikeout=0\n";

// Into a fresh file the save writes every written key with its default, in key-list order; %B is
// replaced by the builder's background folder, the default of Back_Image_Path.
TEST_F(SettingsFileTest, SaveWritesTheDefaultsInOrderIntoAFreshFile) {
    Load();
    SaveSettings();
    std::string expected = kFreshFileAfterSave;
    expected.replace(expected.find("%B"), 2, builderFolder_ + "background/");
    EXPECT_EQ(ReadWholeFile(SettingsPath()), expected);
}

// A save with no file on disk creates one, and loading it gives the same record as loading no
// file.
TEST_F(SettingsFileTest, SaveWithoutAFileCreatesOneThatReadsBackTheDefaults) {
    Load();
    const TSaverSetting loaded = ScreensaverSettings;
    SaveSettings();
    ASSERT_TRUE(std::filesystem::exists(SettingsPath()));
    ResetConfiguration();
    Load();
    EXPECT_EQ(ScreensaverSettings, loaded);
}

// A 64-byte file-size limit makes the write fail part way, as a full disk would, and it holds for
// root too. SIGXFSZ is ignored so that going over the limit returns an error instead of ending the
// process. The limit and the handler are put back before the checks.
TEST_F(SettingsFileTest, FailedSaveLeavesTheOldFileAndTheRecord) {
    const std::string old = "[Set]\nImageInterval=5\n";
    WriteSettings(old);
    Load();
    ScreensaverSettings.ImageInterval = 9;

    // A file-size limit fails the write as a full disk does, also for root.
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveSettings();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    // The old bytes survive the failed write, and the record keeps its unsaved value 9.
    EXPECT_EQ(ReadWholeFile(SettingsPath()), old);
    EXPECT_EQ(ScreensaverSettings.ImageInterval, 9);
}

TEST_F(SettingsFileTest, SaveInAReadOnlyFolderLeavesTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root; see the full-disk test";
    const std::string old = "[Set]\nImageInterval=5\n";
    WriteSettings(old);
    Load();
    ScreensaverSettings.ImageInterval = 9;
    // With write permission taken from the program folder the save must fail and leave the old
    // file; the bits are put back before the check.
    ASSERT_EQ(::chmod(exeFolder_.c_str(), 0555), 0);
    SaveSettings();
    ::chmod(exeFolder_.c_str(), 0755);
    EXPECT_EQ(ReadWholeFile(SettingsPath()), old);
}

// SectionHoldsKey compares section and key names ignoring case, but it looks only at the key names
// the file lists into a limited buffer. Two hundred filler keys of 90 characters each push
// late.jpg out of it, while reading that key directly still finds its value.
TEST_F(SettingsFileTest, SectionHoldsKeyLooksAtTheListedNames) {
    std::string text = "[captions]\nBeach.JPG=At the beach\n";
    // Fill the key-name buffer so that a later key is not seen.
    for (int i = 0; i < 200; ++i) text += "filler" + std::to_string(1000 + i) + std::string(80, 'x') + "=\n";
    text += "late.jpg=Too late\n";
    WriteSettings(text);
    Load();
    EXPECT_TRUE(SectionHoldsKey("Captions", "beach.jpg"));
    EXPECT_FALSE(SectionHoldsKey("captions", "none.jpg"));
    EXPECT_FALSE(SectionHoldsKey("effects", "beach.jpg"));
    EXPECT_FALSE(SectionHoldsKey("captions", "late.jpg"));
    EXPECT_EQ(SettingsFile.ReadString("captions", "late.jpg", ""), "Too late");
}

// ResetConfiguration closes the settings file and clears the program folder, so the next Load
// follows a new argument zero to another settings file.
TEST_F(SettingsFileTest, ResetAllowsLoadingAnotherFile) {
    WriteSettings("[Set]\nImageInterval=5\n");
    Load();
    EXPECT_EQ(ScreensaverSettings.ImageInterval, 5);

    ResetConfiguration();
    EXPECT_FALSE(SettingsFile.IsOpen());
    EXPECT_TRUE(ExeFolder.empty());
    folder_.Write("other/Other.002", "[Set]\nImageInterval=6\n");
    SetProgramArgument0(folder_ / "other/Other.scr");
    Load();
    EXPECT_EQ(ScreensaverSettings.ImageInterval, 6);
}

// Each section and key pair must appear once, and every row written by a save must come before
// every row that is not. The table holds 96 rows, 83 of them written, so adding or removing a key
// changes these counts.
TEST(SettingKeys, EveryKeyOnceAndTheUnwrittenOnesLast) {
    std::set<std::string> seen;
    bool unwrittenSeen = false;
    int written = 0;
    for (const SettingKey& row : SettingKeys()) {
        EXPECT_TRUE(seen.insert(std::string(row.section) + "/" + std::string(row.key)).second)
            << row.key;
        if (!row.writtenBySave) unwrittenSeen = true;
        else EXPECT_FALSE(unwrittenSeen) << row.key << " comes after a key that is never written";
        written += row.writtenBySave ? 1 : 0;
    }
    EXPECT_EQ(seen.size(), 96u);
    EXPECT_EQ(written, 83);
}

}  // namespace
