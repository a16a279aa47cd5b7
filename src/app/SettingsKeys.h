#pragma once
// The keys of the sections "Set" and "Caption" as data: one row per option gives its section,
// key, type, default (as the text a missing key stands for) and whether SaveSettings writes it.
// The rows are in the order SaveSettings writes them, the keys it never writes last.
// LoadSettings, SaveSettings and DefaultSettings all walk this one table.
#include "Settings.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

enum class SettingType {
    Truth,       // "1"/"0"; read as an integer, any non-zero number is true
    Small,       // an integer of which the low 8 bits are stored
    Integer,     // 32-bit signed
    Colour,      // 32-bit colour value, read and written as a signed integer
    Text,        // up to 2047 characters
    EffectList,  // a list of style numbers each followed by "," (ParseEffectList)
};

// Reading steps beyond type and default.
enum class SettingRule {
    None,
    CaptionPosition,       // 1..5 are kept, every other number becomes 0
    LicenseFromBuilder,    // empty: the text of BuilderFolder + "licensetext.txt", if present
    RelativeToBuilder,     // a value without ":" and not starting with "/" gets BuilderFolder
                           // in front
    BuilderBackgroundDefault,  // the default is BuilderFolder + "background/"
};

// Where a row's value lives in the record.
using SettingField = std::variant<bool& (*)(TSaverSetting&), std::uint8_t& (*)(TSaverSetting&),
                                  std::int32_t& (*)(TSaverSetting&),
                                  std::string& (*)(TSaverSetting&),
                                  EffectSet& (*)(TSaverSetting&)>;

struct SettingKey {
    std::string_view section;
    std::string_view key;
    SettingType type;
    std::string_view defaultValue;
    bool writtenBySave;
    SettingField field;
    SettingRule rule = SettingRule::None;
};

[[nodiscard]] std::span<const SettingKey> SettingKeys();

// The default of a Text row with its rule applied (the builder's background folder).
[[nodiscard]] std::string DefaultText(const SettingKey& row);
