#pragma once
// Caption text on 24-bit bitmaps, drawn with the platform's text rendering. Needs a running
// GUI application object (for the font database); without one both throw std::runtime_error.
#include "Bitmap.h"
#include "Font.h"
#include "PictureFitting.h"

#include <string>

// Width (advance) and height (the font's line height) of `text` (UTF-8) in `font`.
[[nodiscard]] TSize MeasureCaption(const TFont& font, const std::string& text);

// Draws `text` with its top-left corner at (x, y) of `canvas`, with a clear brush: only the
// letters (antialiased over what is there) change the canvas.
void DrawCaptionText(Bitmap& canvas, int x, int y, const TFont& font, const std::string& text);
