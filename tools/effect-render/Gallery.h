#pragma once
// A contact sheet of every style for people to look at: each cell shows one style at 25, 50
// and 75 percent from one built-in test picture to the other, labelled with its number and
// name; pending styles are marked as such.
#include <QImage>
#include <QSize>

#include "Bitmap.h"

// The two built-in test pictures (old and new) of the given size.
[[nodiscard]] Bitmap GalleryOldPicture(int width, int height);
[[nodiscard]] Bitmap GalleryNewPicture(int width, int height);

// The sheet with frames of `frameSize` each. Needs a QGuiApplication (text drawing).
[[nodiscard]] QImage RenderGallery(QSize frameSize);
