#pragma once
// Reading picture files into 24-bit bitmaps. JPEG goes through libjpeg-turbo straight into
// the blue-green-red layout; the other formats through Qt's image reader. A reader may decode
// at a reduced size: it is told, once the file's own size is known, which size the decoded
// pixels must still cover, and picks the smallest reduction the format offers that covers it.
#include "Bitmap.h"
#include "PictureFitting.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

// Any picture that cannot be read: missing (where that is an error), unknown format,
// corrupt, or too large.
class EPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pictures whose decoded size, after the best reduction, exceeds this many pixels are refused.
inline constexpr long long kMaxDecodedPixels = 1LL << 28;

// No picture format packs more than this many pixels into one byte of file (deflate and LZW
// stay near a thousand, 1-bit PNG near eight thousand); a file that claims more, such as a GIF
// whose logical screen dwarfs its few bytes, is a decompression bomb and is refused unread.
inline constexpr long long kMaxPixelsPerFileByte = 16384;

// Whether a file of fileBytes bytes may hold a picture of width x height.
[[nodiscard]] inline bool PlausiblePictureSize(long long width, long long height, long long fileBytes) {
    return width * height <= (fileBytes > 0 ? fileBytes : 1) * kMaxPixelsPerFileByte;
}

// Given the file's own size (orientation applied), the size the decoded pixels must cover, or
// nothing for the full size.
using CoverRequest = std::function<std::optional<TSize>(TSize fileSize)>;

struct DecodedPicture {
    Bitmap Pixels;    // possibly smaller than FileSize, never smaller than the covered size
    TSize FileSize;   // the picture's own size, orientation applied
};

// Decodes a JPEG file. False (and `out` untouched) when the file does not exist; throws
// EPictureError when it cannot be decoded. EXIF orientation is applied; grayscale, CMYK and
// progressive files are read.
bool ReadJpegPicture(const std::string& fileName, const CoverRequest& cover, DecodedPicture& out);

// Decodes a picture through Qt's image reader, the format chosen by `extensionUpper` (dot
// included, upper case). Unless `flatten` is false, transparent parts end in `background`.
// Throws EPictureError for an unknown extension or an unreadable file.
DecodedPicture ReadQtPicture(const std::string& fileName, const std::string& extensionUpper, Color24 background,
                             bool flatten, const CoverRequest& cover);

// Reads a picture file as the show does: a ".JPG" or ".JPEG" file through ReadJpegPicture
// (false when it does not exist), every other one through ReadQtPicture, flattened onto
// `background` unless it is a BMP. Throws EPictureError when the file cannot be read.
bool ReadPictureFile(const std::string& fileName, Color24 background, const CoverRequest& cover, DecodedPicture& out);

// The extension of `fileName`, dot included, in upper case; empty when it has none.
[[nodiscard]] std::string UpperExtension(const std::string& fileName);

// Decodes a JPEG file completely into `bitmap`, which takes the picture's size. A file that
// does not exist leaves `bitmap` as it was; a decoding failure throws EPictureError.
void LoadJpegFile(Bitmap& bitmap, const std::string& fileName);
