#pragma once
// Picture files for the developer tools: any format Qt reads (PNG, BMP, PPM, JPEG, GIF, ...)
// in, PNG, BMP or PPM out, chosen by the file name's extension.
#include "Bitmap.h"

#include <QImage>
#include <QString>

#include <optional>

[[nodiscard]] Bitmap BitmapFromImage(const QImage& image);
[[nodiscard]] QImage ImageFromBitmap(const Bitmap& bitmap);

// The picture in `path`; nullopt when it cannot be read.
[[nodiscard]] std::optional<Bitmap> ReadPictureFile(const QString& path);

// Whether `path` ends in .png, .bmp or .ppm (any case).
[[nodiscard]] bool IsWritablePictureName(const QString& path);
// Writes in the format of the extension; false when that fails or the extension is not one
// of the writable ones.
[[nodiscard]] bool WritePictureFile(const QImage& image, const QString& path);
