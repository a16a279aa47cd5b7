#include "PictureFile.h"

namespace {

[[nodiscard]] bool IsJpegExtension(const std::string& ext) { return ext == ".JPG" || ext == ".JPEG"; }

}  // namespace

bool ReadPictureFile(const std::string& fileName, Color24 background, const CoverRequest& cover, DecodedPicture& out) {
    const std::string ext = UpperExtension(fileName);
    if (IsJpegExtension(ext)) return ReadJpegPicture(fileName, cover, out);
    // Only JPEG and BMP pictures are used as read; every other format is flattened onto the
    // background, so that its transparent parts show the background colour.
    out = ReadQtPicture(fileName, ext, background, ext != ".BMP", cover);
    return true;
}
