#pragma once
// A window of another process that a preview lives in, given by its X11 window id. Qt reports
// the geometry of such a foreign window as 0 x 0, so its size is asked of the X server.
#include "Rect.h"

#include <cstdint>
#include <optional>

class QWidget;

// The window's rectangle (origin 0, 0, its width and height); std::nullopt when the window does
// not exist or no display can be reached.
[[nodiscard]] std::optional<TRect> ForeignWindowRect(std::uintptr_t window);

// Makes widget a child window of the foreign window (creating its native window first).
// Returns false when the foreign window does not exist.
bool EmbedInForeignWindow(QWidget& widget, std::uintptr_t window);

// Quits the application once the foreign window has gone (checked twice a second), so a
// preview whose panel closed does not linger.
void QuitWhenForeignWindowGoes(QWidget& owner, std::uintptr_t window);
