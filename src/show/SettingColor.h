#pragma once
// Colours of the settings file as the display uses them. A setting holds red in the low byte,
// then green, then blue; a value with the high bit set names a system colour by its index in
// the low byte, given here the colours of a classic light desktop theme.
#include "Bitmap.h"

#include <cstdint>

[[nodiscard]] Color24 SettingColor(std::int32_t value);
