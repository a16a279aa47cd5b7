/*
 * Holds the program's settings record and places, and moves the record to and from the settings
 * file through the key table that SettingKeys returns. ReadRow and WriteRow each turn one table
 * row into one file read or write, reaching the record field through the row's variant
 * alternative. The expected order is LocateFiles (places, BuilderFolder, opening SettingsFile),
 * then LoadSettings; SaveSettings later writes back only rows marked for saving. DefaultSettings
 * reuses ReadRow on a never-opened file, and ResetConfiguration returns every global to that
 * starting state.
 */
#include "Settings.h"

#include "FileHelpers.h"
#include "IntegerText.h"
#include "Registry.h"
#include "SettingsKeys.h"
#include "TextCase.h"

#include <string_view>

std::string ExeFolder;
std::string BaseName;
std::string SettingsFileName;
std::string BuilderFolder;
ProfileFile SettingsFile;
std::vector<std::string> CaptionKeys;

// During this dynamic initialization, BuilderFolder (defined above in this file) is already
// constructed but empty. So Back_Image_Path starts as "background" plus a separator, with no
// folder before it.
TSaverSetting ScreensaverSettings = DefaultSettings();

namespace {

constexpr std::string_view kBuilderKeyPrefix = "\\Software\\Tovalin\\";
constexpr std::string_view kBuilderProKey = "\\Software\\Tovalin\\ZelvoPro";

[[nodiscard]] std::int32_t DefaultNumber(const SettingKey& row) {
    // A default that is not a number, such as a font name, gives 0; only non-text rows use this
    // value.
    return ParseInteger(row.defaultValue).value_or(0);
}

// A value that names no drive and does not start at the root is relative to the builder.
[[nodiscard]] bool IsRelativePath(std::string_view path) {
    // For example, "C:\pics\a.jpg" and "/pics/a.jpg" stay as they are, while "bg/a.jpg" becomes
    // BuilderFolder + "bg/a.jpg".
    return path.find(':') == std::string_view::npos && !path.starts_with('/');
}

void ReadRow(const SettingKey& row, const ProfileFile& file, TSaverSetting& settings) {
    switch (row.type) {
        case SettingType::Truth:
            std::get<0>(row.field)(settings) =
                file.ReadBool(row.section, row.key, DefaultNumber(row) != 0);
            break;
        case SettingType::Small: {
            std::int32_t value = file.ReadInteger(row.section, row.key, DefaultNumber(row));
            // Only the caption position is range-checked: 7 or -1 becomes 0, meaning none. Every
            // Small value then keeps only its low byte, so an ImageSequence of 258 is stored as 2.
            if (row.rule == SettingRule::CaptionPosition && (value < 1 || value > 5)) value = 0;
            std::get<1>(row.field)(settings) = static_cast<std::uint8_t>(value & 0xFF);
            break;
        }
        case SettingType::Integer:
        case SettingType::Colour:
            std::get<2>(row.field)(settings) =
                file.ReadInteger(row.section, row.key, DefaultNumber(row));
            break;
        case SettingType::Text: {
            std::string value = file.ReadString(row.section, row.key, DefaultText(row));
            // The license text is taken from the builder folder's file only when the key is empty
            // or missing and a builder folder is known.
            if (row.rule == SettingRule::LicenseFromBuilder && value.empty() &&
                !BuilderFolder.empty()) {
                value = ReadTextFile(BuilderFolder + "licensetext.txt");
            } else if (row.rule == SettingRule::RelativeToBuilder && !value.empty() &&
                       IsRelativePath(value)) {
                value = BuilderFolder + value;
            }
            std::get<3>(row.field)(settings) = std::move(value);
            break;
        }
        // This reads with the raw table default rather than DefaultText, since the effect list row
        // carries no rule.
        case SettingType::EffectList:
            std::get<4>(row.field)(settings) =
                ParseEffectList(file.ReadString(row.section, row.key, row.defaultValue));
            break;
    }
}

void WriteRow(const SettingKey& row, TSaverSetting& settings, ProfileFile& file) {
    switch (row.type) {
        case SettingType::Truth:
            file.WriteBool(row.section, row.key, std::get<0>(row.field)(settings));
            break;
        case SettingType::Small:
            file.WriteInteger(row.section, row.key, std::get<1>(row.field)(settings));
            break;
        case SettingType::Integer:
        case SettingType::Colour:
            file.WriteInteger(row.section, row.key, std::get<2>(row.field)(settings));
            break;
        case SettingType::Text:
            file.WriteString(row.section, row.key, std::get<3>(row.field)(settings));
            break;
        case SettingType::EffectList:
            // The effect list is the building tool's; the program never writes it.
            break;
    }
}

}  // namespace

TSaverSetting DefaultSettings() {
    TSaverSetting settings;
    const ProfileFile missingFile;
    // The file is never opened, so each row takes its table default through the same conversions a
    // real read applies.
    for (const SettingKey& row : SettingKeys()) ReadRow(row, missingFile, settings);
    return settings;
}

void LocateFiles() {
    for (TMediaList* list : {&ScreensaverSettings.Pictures, &ScreensaverSettings.Music,
                             &ScreensaverSettings.Flash, &ScreensaverSettings.Video,
                             &ScreensaverSettings.Web, &CaptionKeys}) {
        list->clear();
    }

    ExeFolder = GetExeFolder();
    const std::string exePath = GetExePath();
    // A name with "~" may be a shortened form; the name the desktop shows is the one the
    // building tool gave the settings file.
    if (ExtractFileName(exePath).find('~') != std::string::npos) {
        BaseName = NameWithoutExt(ShellDisplayName(exePath));
    } else {
        BaseName = NameWithoutExt(exePath);
    }
    SettingsFileName = ExeFolder + BaseName + ".002";

    BuilderFolder.clear();
    // The key named after BaseName wins over the shared key. A value found under either one must
    // still pass the length check below.
    if (auto folder = ReadRegistryDefault(std::string(kBuilderKeyPrefix) + BaseName)) {
        BuilderFolder = WithFolderSeparator(*folder);
    } else if (auto proFolder = ReadRegistryDefault(kBuilderProKey)) {
        BuilderFolder = WithFolderSeparator(*proFolder);
    }
    // Shorter than 3 characters: no usable folder (an empty default value gives just "/").
    if (BuilderFolder.size() < 3) {
        BuilderFolder = FolderExists(kBuilderProFallbackFolder) ? kBuilderProFallbackFolder
                                                                : kBuilderFallbackFolder;
    }

    ScreensaverSettings.TempImageFile = ExeFolder + "tempimagefile";
    // A second call keeps the file that is already open, even if SettingsFileName has changed;
    // ResetConfiguration closes it first.
    if (!SettingsFile.IsOpen()) SettingsFile.Open(SettingsFileName);
}

void LoadSettings() {
    // Every row is read, including those SaveSettings never writes, and each read value replaces
    // what the record held.
    for (const SettingKey& row : SettingKeys()) ReadRow(row, SettingsFile, ScreensaverSettings);
}

void SaveSettings() {
    if (!SettingsFile.IsOpen()) return;
    for (const SettingKey& row : SettingKeys()) {
        // Rows marked as not written keep whatever the file already holds for their keys.
        if (row.writtenBySave) WriteRow(row, ScreensaverSettings, SettingsFile);
    }
    // A failed flush leaves the old file in place; the dialog has nothing to tell the user.
    (void)SettingsFile.Flush();
}

bool SectionHoldsKey(std::string_view section, std::string_view key) {
    for (const std::string& name : SettingsFile.ReadSectionKeys(section)) {
        // This is a linear scan in which "Photo.JPG" matches a stored "photo.jpg".
        if (EqualsIgnoringCase(name, key)) return true;
    }
    return false;
}

void ResetConfiguration() {
    ExeFolder.clear();
    BaseName.clear();
    SettingsFileName.clear();
    BuilderFolder.clear();
    SettingsFile.Close();
    CaptionKeys.clear();
    // BuilderFolder was cleared above, so this default equals the one the record had at start-up.
    ScreensaverSettings = DefaultSettings();
}
