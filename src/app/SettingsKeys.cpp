/*
 * Defines the single table that ties each settings key to its section, value type, default text,
 * saved flag, record field and an optional rule. ReadRow and WriteRow in Settings.cpp walk this
 * table in order through SettingKeys, so a new option needs one row here and one field in the
 * record. Each field is reached through a plain function that returns a reference into a
 * TSaverSetting, built by Field or CaptionField. A compile-time check rejects any row whose type
 * does not match its field. DefaultText supplies text defaults and computes one of them from
 * BuilderFolder at call time.
 */
#include "SettingsKeys.h"

#include "SystemPaths.h"

#include <array>

namespace {

// These name the row's written flag, so each row reads as written or not written instead of a bare
// true or false.
constexpr bool kWritten = true;
constexpr bool kNotWritten = false;

// 105 styles, each followed by a comma.
constexpr std::string_view kDefaultEffectList =
    "59,58,70,69,82,83,81,80,84,85,6,5,23,22,7,8,14,15,31,32,113,112,111,110,114,115,116,65,66,"
    "76,77,100,102,101,103,106,107,104,105,67,68,78,79,108,109,86,88,87,89,93,91,92,90,96,97,94,"
    "95,98,99,16,17,33,34,123,124,125,126,60,61,71,72,63,62,73,74,75,64,11,12,28,29,53,54,55,57,"
    "24,25,45,44,46,43,117,118,127,129,128,133,132,131,130,135,134,142,143,144,";

// Builds a getter for Member: unary plus turns the captureless lambda into an ordinary function
// pointer, which can sit in a constexpr table. The return type is a reference to the member's own
// type, so the pointer type matches exactly one alternative of the row's field variant.
template <auto Member>
constexpr auto Field() {
    return +[](TSaverSetting& settings) -> auto& { return settings.*Member; };
}

// The same getter for members of the nested Caption record, so caption rows fill settings.Caption.
template <auto Member>
constexpr auto CaptionField() {
    return +[](TSaverSetting& settings) -> auto& { return settings.Caption.*Member; };
}

// Each row gives section, key, value type, default text, written flag, field getter and an
// optional rule. Rows do not depend on one another; their order only sets the order of reads and
// writes. Truth defaults "0" and "1" read as false and true. ImageSequence defaults to "1"
// (shuffle), the other sequences to "0". The FontColor default 16777215 is 0xFFFFFF: all three
// colour bytes at 255, white in the record's colour layout. Rows marked not written, from
// useeffects on, are loaded but never saved.
constexpr SettingKey kSettingKeys[] = {
    {"Set", "ImageSize", SettingType::Small, "0", kWritten, Field<&TSaverSetting::ImageSize>()},
    {"Set", "ImageSequence", SettingType::Small, "1", kWritten, Field<&TSaverSetting::ImageSequence>()},
    {"Set", "FlashSequence", SettingType::Small, "0", kWritten, Field<&TSaverSetting::FlashSequence>()},
    {"Set", "VideoSequence", SettingType::Small, "0", kWritten, Field<&TSaverSetting::VideoSequence>()},
    {"Set", "WebSequence", SettingType::Small, "0", kWritten, Field<&TSaverSetting::WebSequence>()},
    {"Set", "AllowReverseTransition", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::AllowReverseTransition>()},
    {"Set", "ClearOldImage", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::ClearOldImage>()},
    {"Set", "PlayMusic", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::PlayMusic>()},
    {"Set", "RandomMusic", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::RandomMusic>()},
    {"Set", "LoopMusic", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::LoopMusic>()},
    {"Set", "ImageInterval", SettingType::Integer, "3", kWritten, Field<&TSaverSetting::ImageInterval>()},
    {"Set", "BackgroundColor", SettingType::Colour, "0", kWritten, Field<&TSaverSetting::BackgroundColor>()},
    {"Set", "EffectSpeed2", SettingType::Integer, "3", kWritten, Field<&TSaverSetting::EffectSpeed2>()},
    {"Set", "PicturePath", SettingType::Text, "", kWritten, Field<&TSaverSetting::PicturePath>()},
    {"Set", "MusicPath", SettingType::Text, "", kWritten, Field<&TSaverSetting::MusicPath>()},
    {"Caption", "ForceHide", SettingType::Truth, "0", kWritten, CaptionField<&TCaptionSetting::ForceHide>()},
    {"Caption", "Position", SettingType::Small, "0", kWritten, CaptionField<&TCaptionSetting::Position>(), SettingRule::CaptionPosition},
    {"Caption", "X", SettingType::Integer, "10", kWritten, CaptionField<&TCaptionSetting::X>()},
    {"Caption", "Y", SettingType::Integer, "10", kWritten, CaptionField<&TCaptionSetting::Y>()},
    {"Caption", "FontName", SettingType::Text, "MS Sans Serif", kWritten, CaptionField<&TCaptionSetting::FontName>()},
    {"Caption", "FontSize", SettingType::Integer, "9", kWritten, CaptionField<&TCaptionSetting::FontSize>()},
    {"Caption", "FontColor", SettingType::Colour, "16777215", kWritten, CaptionField<&TCaptionSetting::FontColor>()},
    {"Caption", "FontBold", SettingType::Truth, "0", kWritten, CaptionField<&TCaptionSetting::FontBold>()},
    {"Caption", "FontItalic", SettingType::Truth, "0", kWritten, CaptionField<&TCaptionSetting::FontItalic>()},
    {"Caption", "FontUnderline", SettingType::Truth, "0", kWritten, CaptionField<&TCaptionSetting::FontUnderline>()},
    {"Caption", "FontStrikeout", SettingType::Truth, "0", kWritten, CaptionField<&TCaptionSetting::FontStrikeout>()},
    {"Set", "MouseMove", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::MouseMove>()},
    {"Set", "MousePress", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::MousePress>()},
    {"Set", "KeyboardPress", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::KeyboardPress>()},
    {"Set", "ShowCursor", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::ShowCursor>()},
    {"Set", "OnlyEscKeyExit", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::OnlyEscKeyExit>()},
    {"Set", "FlashMute", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::FlashMute>()},
    {"Set", "FlashSize", SettingType::Integer, "0", kWritten, Field<&TSaverSetting::FlashSize>()},
    {"Set", "FlashQuality", SettingType::Integer, "1", kWritten, Field<&TSaverSetting::FlashQuality>()},
    {"Set", "FlashColor", SettingType::Colour, "0", kWritten, Field<&TSaverSetting::FlashColor>()},
    {"Set", "FlashStopTime", SettingType::Integer, "10", kWritten, Field<&TSaverSetting::FlashStopTime>()},
    {"Set", "FlashDownloadTime", SettingType::Integer, "20", kWritten, Field<&TSaverSetting::FlashDownloadTime>()},
    {"Set", "VideoMute", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::VideoMute>()},
    {"Set", "VideoSize", SettingType::Integer, "0", kWritten, Field<&TSaverSetting::VideoSize>()},
    {"Set", "VideoDownloadTime", SettingType::Integer, "20", kWritten, Field<&TSaverSetting::VideoDownloadTime>()},
    {"Set", "VideoShowStatus", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::VideoShowStatus>()},
    {"Set", "VideoPreview", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::VideoPreview>()},
    {"Set", "FlashPreview", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::FlashPreview>()},
    {"Set", "WebImage", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::WebImage>()},
    {"Set", "WebSound", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::WebSound>()},
    {"Set", "WebVideo", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::WebVideo>()},
    {"Set", "WebScript", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::WebScript>()},
    {"Set", "WebActiveX", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::WebActiveX>()},
    {"Set", "WebOffline", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::WebOffline>()},
    {"Set", "WebHideScrollBar", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::WebHideScrollBar>()},
    {"Set", "WebFlatBorder", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::WebFlatBorder>()},
    {"Set", "WebStopPopup", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::WebStopPopup>()},
    {"Set", "WebInterval", SettingType::Integer, "10", kWritten, Field<&TSaverSetting::WebInterval>()},
    {"Set", "WebMaxInterval", SettingType::Integer, "15", kWritten, Field<&TSaverSetting::WebMaxInterval>()},
    {"Set", "WebShowStatus", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::WebShowStatus>()},
    {"Set", "RandomPosition", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::RandomPosition>()},
    {"Set", "ScrName", SettingType::Text, "Screensaver Setting", kWritten, Field<&TSaverSetting::ScrName>()},
    {"Set", "BuildName", SettingType::Text, "", kWritten, Field<&TSaverSetting::BuildName>()},
    {"Set", "BuildAuthor", SettingType::Text, "", kWritten, Field<&TSaverSetting::BuildAuthor>()},
    {"Set", "BuildWebsite", SettingType::Text, "", kWritten, Field<&TSaverSetting::BuildWebsite>()},
    {"Set", "BuildEmail", SettingType::Text, "", kWritten, Field<&TSaverSetting::BuildEmail>()},
    {"Set", "IconFile", SettingType::Text, "", kWritten, Field<&TSaverSetting::IconFile>()},
    {"Set", "ImageEncrypt", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::ImageEncrypt>()},
    {"Set", "HideZelvoText", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::HideZelvoText>()},
    {"Set", "Build_NotCreateIcons", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::Build_NotCreateIcons>()},
    {"Set", "Build_DisableSetupPrompt", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::Build_DisableSetupPrompt>()},
    {"Set", "Build_AddPassword", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::Build_AddPassword>()},
    {"Set", "NoUserSetting", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::NoUserSetting>()},
    {"Set", "InstallPassword", SettingType::Text, "", kWritten, Field<&TSaverSetting::InstallPassword>()},
    {"Set", "Build_ReadmeText", SettingType::Text, "", kWritten, Field<&TSaverSetting::Build_ReadmeText>()},
    {"Set", "Back_Mode_UseColor", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::Back_Mode_UseColor>()},
    {"Set", "Back_Image_UseTiled", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::Back_Image_UseTiled>()},
    {"Set", "Back_Image_Filename", SettingType::Text, "", kWritten, Field<&TSaverSetting::Back_Image_Filename>(), SettingRule::RelativeToBuilder},
    {"Set", "Back_Image_Path", SettingType::Text, "", kWritten, Field<&TSaverSetting::Back_Image_Path>(), SettingRule::BuilderBackgroundDefault},
    {"Set", "MediaPlayerMp3", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::MediaPlayerMp3>()},
    {"Set", "TransparentMode", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::TransparentMode>()},
    {"Set", "TransparentModeColor", SettingType::Colour, "0", kWritten, Field<&TSaverSetting::TransparentModeColor>()},
    {"Set", "ShowSplash", SettingType::Truth, "0", kWritten, Field<&TSaverSetting::ShowSplash>()},
    {"Set", "SplashImage", SettingType::Text, "", kWritten, Field<&TSaverSetting::SplashImage>()},
    {"Set", "ImageSameMonitor", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::ImageSameMonitor>()},
    {"Set", "FlashSameMonitor", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::FlashSameMonitor>()},
    {"Set", "VideoSameMonitor", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::VideoSameMonitor>()},
    {"Set", "WebSameMonitor", SettingType::Truth, "1", kWritten, Field<&TSaverSetting::WebSameMonitor>()},
    {"set", "useeffects", SettingType::EffectList, kDefaultEffectList, kNotWritten, Field<&TSaverSetting::useeffects>()},
    {"Set", "Author", SettingType::Text, "", kNotWritten, Field<&TSaverSetting::Author>()},
    {"Set", "Website", SettingType::Text, "", kNotWritten, Field<&TSaverSetting::Website>()},
    {"Set", "ScrEmail", SettingType::Text, "", kNotWritten, Field<&TSaverSetting::ScrEmail>()},
    {"Set", "Build_UseBanner", SettingType::Truth, "0", kNotWritten, Field<&TSaverSetting::Build_UseBanner>()},
    {"Set", "Build_HideTitle", SettingType::Truth, "0", kNotWritten, Field<&TSaverSetting::Build_HideTitle>()},
    {"Set", "Build_BannerTips", SettingType::Text, "", kNotWritten, Field<&TSaverSetting::Build_BannerTips>()},
    {"Set", "Build_BannerURL", SettingType::Text, "", kNotWritten, Field<&TSaverSetting::Build_BannerURL>()},
    {"Set", "Build_BannerImage", SettingType::Text, "zelvobanner.jpg", kNotWritten, Field<&TSaverSetting::Build_BannerImage>()},
    {"Set", "Build_UseStaticPreview", SettingType::Truth, "0", kNotWritten, Field<&TSaverSetting::Build_UseStaticPreview>()},
    {"Set", "Build_StaticImage", SettingType::Text, "", kNotWritten, Field<&TSaverSetting::Build_StaticImage>()},
    {"Set", "Build_ShowInstallLicense", SettingType::Truth, "0", kNotWritten, Field<&TSaverSetting::Build_ShowInstallLicense>()},
    {"Set", "Build_LicenseText", SettingType::Text, "", kNotWritten, Field<&TSaverSetting::Build_LicenseText>(), SettingRule::LicenseFromBuilder},
};

// Every row's type must match the type of its field.
[[nodiscard]] constexpr bool TypesMatchFields() {
    // This runs only at compile time, through the static_assert below. The expected index per type
    // mirrors ReadRow and WriteRow: bool 0, small 1, integer and colour sharing 2, text 3, effect
    // list 4.
    for (const SettingKey& row : kSettingKeys) {
        std::size_t wanted = 0;
        switch (row.type) {
            case SettingType::Truth: wanted = 0; break;
            case SettingType::Small: wanted = 1; break;
            case SettingType::Integer:
            case SettingType::Colour: wanted = 2; break;
            case SettingType::Text: wanted = 3; break;
            case SettingType::EffectList: wanted = 4; break;
        }
        // A mismatch would make std::get in ReadRow or WriteRow throw std::bad_variant_access at
        // run time; checking here turns it into a build error.
        if (row.field.index() != wanted) return false;
    }
    return true;
}
// A row such as an Integer type paired with a bool field stops the build here.
static_assert(TypesMatchFields(), "a settings key row names a field of another type");

}  // namespace

// The span views a static constexpr array, so it stays valid for the whole run and always lists
// rows in table order.
std::span<const SettingKey> SettingKeys() { return kSettingKeys; }

// Called for Text rows at each read, so the background default follows the BuilderFolder of that
// moment. Before LocateFiles it is "background" plus a separator; afterwards it is BuilderFolder
// followed by the same text.
std::string DefaultText(const SettingKey& row) {
    if (row.rule == SettingRule::BuilderBackgroundDefault) return BuilderFolder + "background" + FolderSeparator();
    // Every other row's default is its table text, returned as a new string.
    return std::string(row.defaultValue);
}
