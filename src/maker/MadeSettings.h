#pragma once
// The settings file of a made screensaver, written by the program's own settings code so that
// the show and the settings dialog read it as written: the options through SaveSettings, then
// the transition styles and the media lists through the same profile-file class.
#include "MakerOptions.h"
#include "Settings.h"

#include <string>
#include <string_view>
#include <vector>

// Caption font of --captions: a face every desktop has, large enough to read from a distance.
inline constexpr std::string_view kCaptionFontName = "DejaVu Sans";
inline constexpr int kCaptionFontSize = 20;

// The options of a made screensaver: the record's defaults changed to a full-screen slideshow
// in "Intelligent Random" order on black, ended by any mouse move, click or key.
[[nodiscard]] TSaverSetting MadeScreensaverSettings(const MakerOptions& options, std::string_view title,
                                                     bool withMusic);

// Writes settings (its options and its useeffects) and the list keys (see ListEntryKey) into a
// new settings file. Throws a failure when the file cannot be written. Uses the program's one
// settings record and settings file, and leaves both reset.
void WriteSettingsFile(const std::string& fileName, const TSaverSetting& settings,
                       const std::vector<std::string>& pictureKeys, const std::vector<std::string>& musicKeys);
