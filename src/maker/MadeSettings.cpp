#include "MadeSettings.h"

#include "EffectChoice.h"
#include "MakerError.h"

#include <cerrno>
#include <cstring>

namespace {

// Values of the options the maker sets.
constexpr std::uint8_t kFitToScreen = 0;
constexpr std::uint8_t kIntelligentRandom = 2;
constexpr std::int32_t kMiddleSpeed = 3;
constexpr std::int32_t kBlack = 0;
constexpr std::uint8_t kCaptionNone = 0;
constexpr std::uint8_t kCaptionDisplayBottom = 3;

// Each key of a list section enables its entry with "1".
constexpr std::string_view kEnabled = "1";

// ResetConfiguration when the write ends, however it ends.
struct ConfigurationReset {
    ConfigurationReset() = default;
    ConfigurationReset(const ConfigurationReset&) = delete;
    ConfigurationReset& operator=(const ConfigurationReset&) = delete;
    ~ConfigurationReset() { ResetConfiguration(); }
};

}  // namespace

TSaverSetting MadeScreensaverSettings(const MakerOptions& options, std::string_view title, bool withMusic) {
    TSaverSetting settings = DefaultSettings();
    settings.ScrName = std::string(title);
    settings.ImageSize = kFitToScreen;
    settings.ImageSequence = kIntelligentRandom;
    settings.ImageInterval = options.IntervalSeconds;
    settings.EffectSpeed2 = kMiddleSpeed;
    settings.useeffects = options.Effects;
    settings.Back_Mode_UseColor = true;
    settings.BackgroundColor = kBlack;
    // No building tool made this screensaver: no folder of its backgrounds to keep.
    settings.Back_Image_Path.clear();
    settings.MouseMove = true;
    settings.MousePress = true;
    settings.KeyboardPress = true;
    settings.PlayMusic = withMusic;
    settings.LoopMusic = true;
    settings.RandomMusic = false;
    settings.Caption.ForceHide = false;
    settings.Caption.Position = options.Captions ? kCaptionDisplayBottom : kCaptionNone;
    if (options.Captions) {
        settings.Caption.FontName = std::string(kCaptionFontName);
        settings.Caption.FontSize = kCaptionFontSize;
    }
    return settings;
}

void WriteSettingsFile(const std::string& fileName, const TSaverSetting& settings,
                       const std::vector<std::string>& pictureKeys, const std::vector<std::string>& musicKeys) {
    const ConfigurationReset reset;
    ResetConfiguration();
    ScreensaverSettings = settings;
    SettingsFile.Open(fileName);
    errno = 0;
    SaveSettings();
    // SaveSettings drops a failed write silently and leaves the changes unwritten.
    bool written = !SettingsFile.IsModified();
    if (written) {
        // Written by the building tool, never by SaveSettings.
        SettingsFile.WriteString("Set", "useeffects", EffectListText(settings.useeffects));
        for (const std::string& key : pictureKeys) SettingsFile.WriteString("Pictures", key, kEnabled);
        for (const std::string& key : musicKeys) SettingsFile.WriteString("Music", key, kEnabled);
        written = SettingsFile.Flush();
    }
    if (!written)
        throw Failure("cannot write " + Shown(fileName) + (errno != 0 ? std::string(": ") + std::strerror(errno) : ""));
}
