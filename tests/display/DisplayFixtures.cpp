/*
 * Test helpers around files and the GUI. WriteJpeg encodes a Bitmap stored as B, G, R bytes
 * through libjpeg, as grayscale, as inverted CMYK or as colour, optionally progressive and with an
 * Exif orientation marker. ReadBytes and WriteBytes move whole files, and EnsureGuiApplication
 * makes one QApplication per process when none exists yet.
 */
#include "DisplayFixtures.h"

#include <QApplication>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

void WriteJpeg(const std::string& path, const Bitmap& picture, const JpegOptions& options) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // With libjpeg's standard error manager, an encoding failure ends the process instead of
    // returning here.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = JDIMENSION(picture.Width());
    cinfo.image_height = JDIMENSION(picture.Height());
    if (options.grayscale) {
        cinfo.input_components = 1;
        cinfo.in_color_space = JCS_GRAYSCALE;
    } else if (options.cmykAdobe) {
        cinfo.input_components = 4;
        cinfo.in_color_space = JCS_CMYK;
    } else {
        cinfo.input_components = 3;
        // The extended BGR space takes the Bitmap's byte order as it is, so colour rows need no
        // swapping.
        cinfo.in_color_space = JCS_EXT_BGR;
    }
    // The defaults are derived from in_color_space, so that field must be set first.
    jpeg_set_defaults(&cinfo);
    if (options.cmykAdobe) jpeg_set_colorspace(&cinfo, JCS_CMYK);
    jpeg_set_quality(&cinfo, options.quality, TRUE);
    if (options.progressive) jpeg_simple_progression(&cinfo);
    // Markers may only be written between jpeg_start_compress and the first scanline.
    jpeg_start_compress(&cinfo, TRUE);
    if (options.exifOrientation) {
        // "Exif\0\0", little-endian TIFF header, one IFD with one entry: orientation (0x0112).
        const unsigned char o = static_cast<unsigned char>(options.exifOrientation);
        const unsigned char exif[] = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                                      0x12, 0x01, 3, 0, 1, 0, 0, 0, o, 0, 0, 0, 0, 0, 0, 0};
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, exif, sizeof exif);
    }
    // Sized for four components, the widest case, and reused for every row.
    std::vector<JSAMPLE> row(std::size_t(picture.Width()) * 4);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = int(cinfo.next_scanline);
        const std::uint8_t* src = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x) {
            const std::uint8_t b = src[x * 3], g = src[x * 3 + 1], r = src[x * 3 + 2];
            if (options.grayscale) {
                // Integer luma weights in thousandths, so pure red 255 gives 76245 / 1000 = 76.
                row[std::size_t(x)] = JSAMPLE((r * 299 + g * 587 + b * 114) / 1000);
            } else if (options.cmykAdobe) {
                // Inverted inks with no black: stored value = 255 - ink = the RGB channel.
                row[std::size_t(x) * 4 + 0] = r;
                row[std::size_t(x) * 4 + 1] = g;
                row[std::size_t(x) * 4 + 2] = b;
                // A stored 255 in the fourth channel means no black ink under the inverted
                // convention.
                row[std::size_t(x) * 4 + 3] = 255;
            } else {
                row[std::size_t(x) * 3 + 0] = b;
                row[std::size_t(x) * 3 + 1] = g;
                row[std::size_t(x) * 3 + 2] = r;
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(f);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "display_tests";
    static char* argv[] = {name, nullptr};
    // The static initialiser runs once. The application is never deleted, and argc and argv are
    // static because QApplication keeps referring to them for its whole lifetime.
    static QApplication* app = QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
}

// Fontconfig keeps its configuration in globals it never frees; under the leak checker that
// would fail every test that draws text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
