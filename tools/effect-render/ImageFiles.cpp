/*
 * Moves pictures between QImage and Bitmap by copying rows of 3-byte BGR pixels, and reads or
 * writes files through Qt, writing only the formats named by the extension.
 */
#include "ImageFiles.h"

#include <QFileInfo>
#include <QImageReader>

#include <cstring>

namespace {

QByteArray WriteFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Lower-casing lets OUT.PNG pass; the suffix itself is the format name handed to QImage::save.
    if (suffix == "png" || suffix == "bmp" || suffix == "ppm") return suffix.toLatin1();
    return {};
}

}  // namespace

Bitmap BitmapFromImage(const QImage& image) {
    // Rows are copied one by one because QImage pads each scanline to a multiple of 4 bytes.
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    Bitmap bitmap(bgr.width(), bgr.height());
    for (int y = 0; y < bitmap.Height(); ++y) std::memcpy(bitmap.Row(y), bgr.constScanLine(y), bitmap.RowBytes());
    return bitmap;
}

QImage ImageFromBitmap(const Bitmap& bitmap) {
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_BGR888);
    for (int y = 0; y < bitmap.Height(); ++y) std::memcpy(image.scanLine(y), bitmap.Row(y), bitmap.RowBytes());
    return image;
}

std::optional<Bitmap> ReadPictureFile(const QString& path) {
    QImageReader reader(path);
    // Orientation metadata is ignored, so the pixels and size are as stored.
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return BitmapFromImage(image);
}

bool IsWritablePictureName(const QString& path) { return !WriteFormatOf(path).isEmpty(); }

bool WritePictureFile(const QImage& image, const QString& path) {
    const QByteArray format = WriteFormatOf(path);
    return !format.isEmpty() && image.save(path, format.constData());
}
