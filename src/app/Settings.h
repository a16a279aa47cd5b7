#pragma once
// The settings record and the places of the program, filled once at start-up from the settings
// file beside the executable (an INI file, see ProfileFile) and only read afterwards, except by
// the settings dialog, which changes some options and saves them with SaveSettings.
//
// Sections of the settings file: "Set" (all options but the caption's; one key, "useeffects",
// is read with the spelling "set", the same section), "Caption", the media lists "Pictures",
// "Music", "Flash", "Video", "Web" (see MediaLists.h), and "captions" and "effects" (one key per
// picture file name, read during the show through SettingsFile).
#include "EffectSet.h"
#include "ProfileFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An ordered list of entries (file paths, folder paths, web addresses); duplicates allowed.
using TMediaList = std::vector<std::string>;

// Options of the picture caption: the keys of section "Caption".
struct TCaptionSetting {
    bool ForceHide = false;        // never show captions
    std::uint8_t Position = 0;     // 0 none, 1 under the picture, 2 above it, 3 bottom of the
                                   // display, 4 top of the display, 5 at X, Y
    std::int32_t X = 0;            // left edge for position 5, pixels
    std::int32_t Y = 0;            // top edge for position 5, pixels
    std::string FontName;
    std::int32_t FontSize = 0;     // points
    std::int32_t FontColor = 0;    // colour value, see TSaverSetting
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikeout = false;

    friend bool operator==(const TCaptionSetting&, const TCaptionSetting&) = default;
};

// Every option of the settings file, each field named after its key. The values in memory
// after LoadSettings are the defaults of the settings key table (SettingsKeys.h) for missing
// keys; nothing is limited or corrected, the users of a value decide what it means.
// Colour values are 32-bit: red in the low byte, then green, then blue; values with the high
// bit set (negative here) name system colours.
// "Kept" options belong to the building tool or to the Flash, video and web screensavers that
// share this file format: they are only read and written back.
struct TSaverSetting {
    TMediaList Pictures;
    std::uint8_t ImageSize = 0;          // 0 optimise, 1 original size, 2 stretch to screen
    bool AllowReverseTransition = false; // kept
    bool ClearOldImage = false;          // each transition starts from an empty display
    std::int32_t ImageInterval = 0;      // seconds a picture stays before the next transition
    std::int32_t BackgroundColor = 0;
    std::string PicturePath;             // kept
    TMediaList Music;
    bool PlayMusic = false;
    bool RandomMusic = false;
    bool LoopMusic = false;
    std::string MusicPath;               // kept
    std::int32_t EffectSpeed2 = 0;       // 1 fastest .. 5 slowest
    EffectSet useeffects;                // the transition styles to choose from
    TCaptionSetting Caption;
    bool MouseMove = false;              // moving the mouse ends the show
    bool MousePress = false;             // a mouse button ends the show
    bool KeyboardPress = false;          // a key ends the show
    bool ShowCursor = false;             // show the cursor and ignore mouse events
    bool OnlyEscKeyExit = false;         // only Esc ends the show
    TMediaList Flash;
    std::int32_t FlashSize = 0;          // kept
    std::int32_t FlashQuality = 0;       // kept
    std::int32_t FlashColor = 0;         // kept
    bool FlashMute = false;              // kept
    std::int32_t FlashStopTime = 0;      // kept
    std::int32_t FlashDownloadTime = 0;  // kept
    bool FlashPreview = false;           // kept
    TMediaList Video;
    std::int32_t VideoSize = 0;          // kept
    bool VideoMute = false;              // kept
    std::int32_t VideoDownloadTime = 0;  // kept
    bool VideoShowStatus = false;        // kept
    bool VideoPreview = false;           // kept
    TMediaList Web;
    bool WebImage = false;               // kept
    bool WebSound = false;               // kept
    bool WebVideo = false;               // kept
    bool WebScript = false;              // kept
    bool WebActiveX = false;             // kept
    bool WebOffline = false;             // kept
    bool WebHideScrollBar = false;       // kept
    bool WebFlatBorder = false;          // kept
    bool WebStopPopup = false;           // kept
    std::int32_t WebInterval = 0;        // kept
    std::int32_t WebMaxInterval = 0;     // kept
    bool WebShowStatus = false;          // kept
    std::string ScrName;                 // title shown in the settings dialog
    bool RandomPosition = false;         // a smaller picture lands at a random place
    std::string BuildName;               // kept
    std::string BuildAuthor;             // kept
    std::string BuildWebsite;            // kept
    std::string BuildEmail;              // kept
    std::string IconFile;                // kept
    bool ImageEncrypt = false;           // picture files are stored with every byte complemented
    bool HideZelvoText = false;          // hide the "- Powered by" line of the settings dialog
    bool Build_NotCreateIcons = false;   // kept
    bool Build_DisableSetupPrompt = false;  // kept
    bool NoUserSetting = false;          // the settings dialog shows only its last page
    std::string TempImageFile;           // ExeFolder + "tempimagefile"; no key
    bool Back_Mode_UseColor = false;     // true: plain colour; false: background picture
    bool Back_Image_UseTiled = false;    // background picture tiled (true) or stretched
    std::string Back_Image_Filename;     // absolute after LoadSettings
    std::string Back_Image_Path;         // kept
    std::string Author;
    std::string Website;
    std::string ScrEmail;
    bool MediaPlayerMp3 = false;         // MP3 through the media player instead of the decoder
    bool TransparentMode = false;
    std::int32_t TransparentModeColor = 0;
    bool ShowSplash = false;
    std::string SplashImage;             // entry, resolved like a list entry
    bool ImageSameMonitor = false;       // show on the primary monitor, cover the others
    bool FlashSameMonitor = false;       // kept
    bool VideoSameMonitor = false;       // kept
    bool WebSameMonitor = false;         // kept
    std::uint8_t ImageSequence = 0;      // 0 in order, 1 shuffle, 2 intelligent random
    std::uint8_t FlashSequence = 0;
    std::uint8_t VideoSequence = 0;
    std::uint8_t WebSequence = 0;
    bool Build_UseBanner = false;
    bool Build_HideTitle = false;
    std::string Build_BannerTips;
    std::string Build_BannerURL;
    std::string Build_BannerImage;       // entry, resolved like a list entry
    bool Build_UseStaticPreview = false;
    std::string Build_StaticImage;       // entry, resolved like a list entry
    bool Build_ShowInstallLicense = false;  // read, never written
    std::string Build_ReadmeText;        // kept
    std::string Build_LicenseText;       // read, never written
    bool Build_AddPassword = false;      // kept
    std::string InstallPassword;         // kept

    friend bool operator==(const TSaverSetting&, const TSaverSetting&) = default;
};

// The one settings record of the program.
extern TSaverSetting ScreensaverSettings;

// Places fixed by LocateFiles. Folders end in "/".
extern std::string ExeFolder;         // folder of the running executable
extern std::string BaseName;          // the executable's file name without its extension
extern std::string SettingsFileName;  // ExeFolder + BaseName + ".002"
extern std::string BuilderFolder;     // install folder of the screensaver-building tool
// The settings file, open from LocateFiles to the end of the run; a missing file reads as an
// empty one. The list sections, "captions" and "effects" are read through it.
extern ProfileFile SettingsFile;
// The key names of section "captions", filled by the settings dialog; emptied by LocateFiles.
extern std::vector<std::string> CaptionKeys;

// The record as a missing settings file gives it (Back_Image_Path follows BuilderFolder).
[[nodiscard]] TSaverSetting DefaultSettings();

// Empties the media lists and CaptionKeys, sets the places (BuilderFolder from the registry key
// "\Software\Tovalin\<BaseName>", else "\Software\Tovalin\ZelvoPro", else the fallback folders)
// and the record's TempImageFile, and opens SettingsFile if it is not open yet.
void LocateFiles();
// Fills every option of ScreensaverSettings from SettingsFile (after LocateFiles: two defaults
// and one rule use BuilderFolder). The media lists are filled by LoadListSection.
void LoadSettings();
// Writes the options to the sections "Set" and "Caption" and flushes the file. Options that
// are read but never written keep what the file holds. Failures are dropped silently: the old
// file stays as it was and the record keeps its values.
void SaveSettings();

// Whether the key names of the section, as read through the settings file's key-name buffer,
// hold key (compared ignoring letter case): how the show asks whether a picture has an entry in
// "captions" or "effects".
[[nodiscard]] bool SectionHoldsKey(std::string_view section, std::string_view key);

// Back to the state before LocateFiles: empty places, SettingsFile closed, the record at its
// defaults, empty lists. For tests that load several settings files in one process.
void ResetConfiguration();
