#pragma once
// A text font as the caption uses it: family name, size, colour and style.
#include "Bitmap.h"

#include <string>

struct TFontStyles {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    friend constexpr bool operator==(const TFontStyles&, const TFontStyles&) = default;
};

struct TFont {
    // The framework's default font: a plain sans-serif face, 8 points, black.
    std::string Name = "Sans Serif";
    // Points at 96 pixels per inch when positive; a negative value is a pixel height.
    int Size = 8;
    Color24 Color = RgbColor(0, 0, 0);
    TFontStyles Style;
};
