/*
 * Turns a stored colour setting into the display's 24-bit colour: negative values look up a system
 * colour in the table by their low byte, others are unpacked with red in the lowest byte.
 */
#include "SettingColor.h"

#include <array>

namespace {

// Index -> 0xRRGGBB for the system colours a settings file may name; indexes past the end are
// black.
constexpr std::array<std::uint32_t, 31> kSystemColors = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0,
};

}  // namespace

Color24 SettingColor(std::int32_t value) {
    if (value < 0) {
        // Only the low byte selects the entry; a value whose low byte is 40 lies past the 31
        // entries and gives black.
        const auto index = static_cast<std::uint32_t>(value) & 0xFFu;
        const std::uint32_t rgb = index < kSystemColors.size() ? kSystemColors[index] : 0;
        return RgbColor(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                        static_cast<std::uint8_t>(rgb));
    }
    const auto v = static_cast<std::uint32_t>(value);
    // Red comes from bits 0 to 7 and blue from bits 16 to 23, so 0x0000FF gives pure red.
    return RgbColor(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16));
}
