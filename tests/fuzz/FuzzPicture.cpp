// The picture readers on arbitrary bytes. The first byte picks the reader (JPEG, GIF, BMP,
// PNG) and whether a reduced decode for a small control is asked for, as the show asks.
#include "FuzzFile.h"
#include "PictureFile.h"

#include <QImageReader>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const char* const kExtensions[] = {".JPG", ".GIF", ".BMP", ".PNG"};
    const std::string ext = kExtensions[data[0] & 3];
    const bool reduce = (data[0] & 4) != 0;
    const FuzzFile file(data + 1, size - 1);
    const CoverRequest cover = [reduce](TSize) -> std::optional<TSize> {
        return reduce ? std::optional<TSize>(TSize{64, 48}) : std::nullopt;
    };
    try {
        DecodedPicture out;
        if (ext == ".JPG") {
            (void)ReadJpegPicture(file.Path(), cover, out);
        } else {
            out = ReadQtPicture(file.Path(), ext, RgbColor(0, 0, 0), ext != ".BMP", cover);
        }
    } catch (const EPictureError&) {
    }
    return 0;
}
