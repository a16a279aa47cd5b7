// Formats other than JPEG, read through Qt's image reader.
#include "PictureFile.h"

#include "RegularFile.h"

#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cstring>

namespace {

// Qt's own guard against huge pictures is 128 MB; ours is kMaxDecodedPixels at four bytes a
// pixel while decoding.
constexpr int kAllocationLimitMb = int((kMaxDecodedPixels * 4) >> 20) + 64;

QByteArray FormatOf(const std::string& extensionUpper) {
    if (extensionUpper.size() < 2) return {};
    QByteArray format = QByteArray::fromStdString(extensionUpper.substr(1)).toLower();
    if (format == "jpeg") format = "jpg";
    if (format == "tif") format = "tiff";
    for (const QByteArray& known : QImageReader::supportedImageFormats())
        if (known == format) return format;
    return {};
}

// The logical screen a GIF header declares. Qt's reader reports the extent of the first frame
// as the size, yet fills a canvas of the screen: a frame of width 0 on a 17 923 x 13 380 screen
// passes for a picture of 0 x 259 pixels.
QSize GifLogicalScreen(const QByteArray& head) {
    if (head.size() < 10) return {};
    const auto le16 = [&head](int at) {
        return int(static_cast<unsigned char>(head[at])) | int(static_cast<unsigned char>(head[at + 1])) << 8;
    };
    return QSize(le16(6), le16(8));
}

bool TransformSwapsSides(QImageIOHandler::Transformations t) {
    return (t & QImageIOHandler::TransformationRotate90) != 0;
}

}  // namespace

DecodedPicture ReadQtPicture(const std::string& fileName, const std::string& extensionUpper, Color24 background,
                             bool flatten, const CoverRequest& cover) {
    const QByteArray format = FormatOf(extensionUpper);
    if (format.isEmpty()) throw EPictureError("unknown picture format: " + fileName);
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    // Only a regular file is read: a FIFO would block the show, a device never end.
    const int fd = OpenRegularFile(fileName);
    if (fd < 0) throw EPictureError("cannot open " + fileName + " as a picture file");
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw EPictureError("cannot open " + fileName);
    }
    const QByteArray head = file.peek(10);
    // Qt's GIF reader decodes the first frame onto a canvas of the logical screen just to
    // answer whether it can read the file, so the screen the header declares is judged before
    // the reader is asked anything. Qt takes any file for a GIF when told it is one, and a GIF
    // by its signature whatever its name says.
    const bool gif = format == "gif" || head.startsWith("GIF");
    const QSize gifScreen = gif ? GifLogicalScreen(head) : QSize();
    if (!PlausiblePictureSize(gifScreen.width(), gifScreen.height(), file.size()))
        throw EPictureError("picture size out of all proportion to the file: " + fileName);
    if (static_cast<long long>(gifScreen.width()) * gifScreen.height() > kMaxDecodedPixels)
        throw EPictureError("picture too large: " + fileName);
    QImageReader reader(&file, format);
    reader.setAutoTransform(true);
    if (!reader.canRead()) throw EPictureError("cannot read " + fileName);
    QSize stored = reader.size();
    if (!stored.isValid()) throw EPictureError("cannot read the size of " + fileName);
    stored = stored.expandedTo(gifScreen);
    if (!PlausiblePictureSize(stored.width(), stored.height(), file.size()))
        throw EPictureError("picture size out of all proportion to the file: " + fileName);
    const bool swaps = TransformSwapsSides(reader.transformation());
    const TSize upright = swaps ? TSize{stored.height(), stored.width()} : TSize{stored.width(), stored.height()};

    QSize decodeSize = stored;
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
        if (const std::optional<TSize> need = cover ? cover(upright) : std::nullopt) {
            const QSize needStored = swaps ? QSize(need->Height, need->Width) : QSize(need->Width, need->Height);
            if (needStored.width() < stored.width() && needStored.height() < stored.height()) {
                reader.setScaledSize(needStored);
                decodeSize = needStored;
            }
        }
    }
    if (static_cast<long long>(decodeSize.width()) * decodeSize.height() > kMaxDecodedPixels)
        throw EPictureError("picture too large: " + fileName);

    const QImage image = reader.read();
    if (image.isNull()) throw EPictureError("cannot decode " + fileName + ": " + reader.errorString().toStdString());
    // A reader whose picture outgrows the size it announced is not believed any further.
    if (image.width() > std::max(decodeSize.width(), decodeSize.height()) ||
        image.height() > std::max(decodeSize.width(), decodeSize.height()))
        throw EPictureError("picture larger than its header says: " + fileName);

    DecodedPicture out;
    out.FileSize = upright;
    out.Pixels = Bitmap(image.width(), image.height());
    // Converted a band of rows at a time: a whole converted copy would need four bytes a pixel
    // on top of the decoded image and the bitmap. A conversion that runs out of memory gives a
    // null image, which must not pass for an empty picture.
    constexpr int kBandRows = 64;
    for (int top = 0; top < image.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, image.height() - top);
        const QImage band = image.copy(0, top, image.width(), rows).convertToFormat(QImage::Format_ARGB32);
        if (band.isNull()) throw EPictureError("not enough memory for " + fileName);
        for (int y = 0; y < rows; ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(band.constScanLine(y));
            std::uint8_t* dst = out.Pixels.Row(top + y);
            for (int x = 0; x < image.width(); ++x, dst += 3) {
                const QRgb p = src[x];
                const int a = flatten ? qAlpha(p) : 255;
                auto blend = [a](int c, int bg) { return static_cast<std::uint8_t>((c * a + bg * (255 - a) + 127) / 255); };
                dst[0] = blend(qBlue(p), background.Blue);
                dst[1] = blend(qGreen(p), background.Green);
                dst[2] = blend(qRed(p), background.Red);
            }
        }
    }
    return out;
}
