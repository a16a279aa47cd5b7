// JPEG decoding through libjpeg-turbo. libjpeg reports fatal errors through a callback that
// must not return; it jumps back to DecodeJpeg's setjmp point, so every object with a
// destructor in DecodeJpeg is created before that point.
#include "PictureFile.h"

#include "RegularFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

extern "C" {
#include <jpeglib.h>
}

namespace {

// base must stay the first member: libjpeg only holds a pointer to it, and OnFatalError casts that
// pointer back to the whole struct to reach jump and message.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Formats libjpeg's message into err->message and jumps to DecodeJpeg's setjmp branch, which
// destroys the decompressor and returns that text; returning from here instead would let libjpeg
// continue after a fatal error.
void OnFatalError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr, int) {}  // warnings of damaged but decodable files are ignored

// Lets the unique_ptr in ReadJpegPicture close the stream, and with it the descriptor fdopen took
// over, on every exit including a thrown EPictureError.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// EXIF orientation 1..8 from an APP1 "Exif" marker; 1 when absent or unreadable.
int ExifOrientation(const jpeg_decompress_struct& cinfo) {
    // Sees only the APP1 markers that DecodeJpeg asked jpeg_save_markers to keep; 14 bytes cover
    // the 6-byte "Exif\0\0" tag plus the 8-byte TIFF header, so u32(4) stays inside the data.
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next) {
        if (m->marker != JPEG_APP0 + 1 || m->data_length < 14) continue;
        const JOCTET* d = m->data;
        if (std::memcmp(d, "Exif\0\0", 6) != 0) continue;
        const JOCTET* tiff = d + 6;
        const std::size_t size = m->data_length - 6;
        const bool little = tiff[0] == 'I' && tiff[1] == 'I';
        if (!little && !(tiff[0] == 'M' && tiff[1] == 'M')) continue;
        auto u16 = [&](std::size_t at) -> unsigned {
            return little ? tiff[at] | (tiff[at + 1] << 8) : (tiff[at] << 8) | tiff[at + 1];
        };
        auto u32 = [&](std::size_t at) -> std::size_t {
            return little ? std::size_t(u16(at)) | (std::size_t(u16(at + 2)) << 16)
                          : (std::size_t(u16(at)) << 16) | std::size_t(u16(at + 2));
        };
        // Offsets are relative to the TIFF header; each entry is 12 bytes after a 2-byte count,
        // with tag 0x0112's short value at entry + 8; e.g. ifd 8 puts entry 1 at 8 + 2 + 12 = 22.
        const std::size_t ifd = u32(4);
        if (ifd + 2 > size) continue;
        const unsigned entries = u16(ifd);
        for (unsigned i = 0; i < entries; ++i) {
            const std::size_t e = ifd + 2 + std::size_t(i) * 12;
            if (e + 12 > size) break;
            if (u16(e) == 0x0112) {
                const unsigned v = u16(e + 8);
                return v >= 1 && v <= 8 ? int(v) : 1;
            }
        }
    }
    return 1;
}

// Orientations 5 to 8 transpose the stored picture, so its width and height trade places.
[[nodiscard]] bool SwapsSides(int orientation) { return orientation >= 5; }

// The picture turned upright: out(x, y) takes the stored pixel the orientation names.
Bitmap Orient(const Bitmap& in, int orientation) {
    // Example for case 6, a 4x3 stored picture: out is 3x4 and out(0, 0) = in(0, 2), the stored
    // bottom-left pixel, which is a clockwise quarter turn.
    if (orientation == 1) return in;
    const int w = in.Width();
    const int h = in.Height();
    const int ow = SwapsSides(orientation) ? h : w;
    const int oh = SwapsSides(orientation) ? w : h;
    Bitmap out(ow, oh);
    for (int y = 0; y < oh; ++y) {
        std::uint8_t* dst = out.Row(y);
        for (int x = 0; x < ow; ++x, dst += 3) {
            int sx = x, sy = y;
            switch (orientation) {
                case 2: sx = w - 1 - x; break;
                case 3: sx = w - 1 - x; sy = h - 1 - y; break;
                case 4: sy = h - 1 - y; break;
                case 5: sx = y; sy = x; break;
                case 6: sx = y; sy = h - 1 - x; break;
                case 7: sx = w - 1 - y; sy = h - 1 - x; break;
                case 8: sx = w - 1 - y; sy = x; break;
                default: break;
            }
            std::memcpy(dst, in.Row(sy) + std::size_t(sx) * 3, 3);
        }
    }
    return out;
}

// CMYK scanline to blue-green-red. Adobe writes the inks inverted (0 = full ink).
void CmykToBgr(const JSAMPLE* cmyk, std::uint8_t* bgr, int width, bool inverted) {
    // Non-inverted inks are flipped first, so each value is the amount of paper left; a channel is
    // that times k's complement over 255, rounded: c 0 (full cyan, inverted) with k 255 gives red
    // (0 + 127) / 255 = 0.
    for (int x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        int c = cmyk[0], m = cmyk[1], ye = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c; m = 255 - m; ye = 255 - ye; k = 255 - k;
        }
        bgr[0] = static_cast<std::uint8_t>((ye * k + 127) / 255);
        bgr[1] = static_cast<std::uint8_t>((m * k + 127) / 255);
        bgr[2] = static_cast<std::uint8_t>((c * k + 127) / 255);
    }
}

// Returns an empty text on success, else libjpeg's message (or the refusal).
std::string DecodeJpeg(std::FILE* file, long long fileBytes, const CoverRequest& cover, DecodedPicture& out) {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    Bitmap pixels;
    std::vector<JSAMPLE> cmykRow;
    std::string refusal;
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnFatalError;
    err.base.emit_message = OnMessage;
    // A nonzero return means OnFatalError jumped here; message is cleared below before any call
    // that can fail, and the fallback text covers an empty one.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return err.message[0] ? std::string(err.message) : std::string("JPEG decoding failed");
    }
    err.message[0] = 0;
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    // Keeps every APP1 marker up to 0xffff bytes so ExifOrientation can read it once the header is
    // in.
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xffff);
    jpeg_read_header(&cinfo, TRUE);

    const int orientation = ExifOrientation(cinfo);
    const TSize stored{int(cinfo.image_width), int(cinfo.image_height)};
    if (!PlausiblePictureSize(cinfo.image_width, cinfo.image_height, fileBytes)) {
        refusal = "picture size out of all proportion to the file";
        jpeg_destroy_decompress(&cinfo);
        return refusal;
    }
    // cover works on the picture as shown; its answer is turned back to stored sides, since the
    // DCT scale shrinks the stored picture: 4000x3000 with orientation 6 is asked as 3000x4000,
    // and 750x1000 comes back as 1000x750.
    const TSize upright = SwapsSides(orientation) ? TSize{stored.Height, stored.Width} : stored;
    std::optional<TSize> need = cover ? cover(upright) : std::nullopt;
    if (need && SwapsSides(orientation)) need = TSize{need->Height, need->Width};

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    // The smallest DCT scale M/8 whose output still covers the needed size.
    cinfo.scale_num = 8;
    cinfo.scale_denom = 8;
    if (need) {
        // Stops at the first m whose output covers need; with no such m the loop leaves m at 8,
        // full size. For 4000x3000 needing 1000x750, m = 2 stops it.
        for (unsigned m = 1; m <= 8; ++m) {
            cinfo.scale_num = m;
            jpeg_calc_output_dimensions(&cinfo);
            if (int(cinfo.output_width) >= need->Width && int(cinfo.output_height) >= need->Height) break;
        }
    }
    // Recomputed so output_width and output_height are set even when no cover size was asked.
    jpeg_calc_output_dimensions(&cinfo);
    // The product is taken in 64 bits so huge dimensions cannot wrap below the limit.
    if (static_cast<long long>(cinfo.output_width) * cinfo.output_height > kMaxDecodedPixels) {
        refusal = "picture too large";
        jpeg_destroy_decompress(&cinfo);
        return refusal;
    }
    jpeg_start_decompress(&cinfo);
    const int width = int(cinfo.output_width);
    pixels.Resize(width, int(cinfo.output_height), {});
    if (cmyk) cmykRow.resize(std::size_t(width) * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
        std::uint8_t* row = pixels.Row(int(cinfo.output_scanline));
        JSAMPROW target = cmyk ? cmykRow.data() : row;
        jpeg_read_scanlines(&cinfo, &target, 1);
        // Adobe's marker is what marks the inks as written inverted.
        if (cmyk) CmykToBgr(cmykRow.data(), row, width, cinfo.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    // FileSize is the upright full-scale size, not the decoded one, so a later fit uses the file's
    // own proportions.
    out.Pixels = Orient(pixels, orientation);
    out.FileSize = upright;
    return {};
}

}  // namespace

// Returns false only when the file does not exist; any other open failure, or a decoding failure,
// throws EPictureError.
bool ReadJpegPicture(const std::string& fileName, const CoverRequest& cover, DecodedPicture& out) {
    // Only a regular file is read: a FIFO would block the show, a device never end.
    const int fd = OpenRegularFile(fileName);
    if (fd < 0 && errno == ENOENT) return false;
    if (fd < 0) throw EPictureError("cannot open " + fileName + " as a picture file");
    struct stat st {};
    const long long fileBytes = ::fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : 0;
    // Once fdopen succeeds the stream owns fd; only on its failure is fd closed by hand.
    std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd, "rb"));
    if (!file) {
        ::close(fd);
        throw EPictureError("cannot open " + fileName);
    }
    DecodedPicture decoded;
    const std::string failure = DecodeJpeg(file.get(), fileBytes, cover, decoded);
    if (!failure.empty()) throw EPictureError(fileName + ": " + failure);
    // out is replaced only after a complete decode, so a failure leaves it as it was.
    out = std::move(decoded);
    return true;
}

void LoadJpegFile(Bitmap& bitmap, const std::string& fileName) {
    DecodedPicture decoded;
    // A missing file leaves bitmap unchanged.
    if (ReadJpegPicture(fileName, nullptr, decoded)) bitmap = std::move(decoded.Pixels);
}

// Returns the extension with its dot in ASCII upper case, e.g. "photo.jpg" gives ".JPG"; empty
// when there is no dot or a separator follows the last dot, e.g. "a.b/c".
std::string UpperExtension(const std::string& fileName) {
    const std::size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || fileName.find_first_of("/\\:", dot) != std::string::npos) return {};
    std::string ext = fileName.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    return ext;
}
