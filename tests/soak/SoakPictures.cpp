/*
 * Generates a folder of test pictures from a banded colour pattern and saves them through Qt's
 * writers as colour or grey JPEG, 24-bit or 8-bit BMP, and PNG with or without alpha, or as a GIF
 * that EncodeGif builds byte by byte. WriteSoakPictures writes the pictures, backdrops and splash,
 * then the vanishing picture, then four broken files, and last a complemented copy under
 * "scrambled/" of every name in Pictures. The SoakPictureSet it returns names each file. The order
 * matters: cut.jpg is cut from harbour.jpg, and the scrambled copies are read back from files
 * already on disk.
 */
#include "SoakPictures.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Chooses the writer in WritePicture; only AlphaPng asks Pattern for an alpha channel.
enum class Kind : std::uint8_t { Jpeg, GreyJpeg, Bmp, Bmp8, Png, AlphaPng, Gif };

// Name is relative to the folder; Width and Height size the pattern and, for readable pictures,
// are the size a reader must report.
struct PictureRow {
    const char* Name;
    Kind Format;
    int Width;
    int Height;
};

// Tiny, small and larger than any soak control (up to 320 x 240), so that every fit scales up
// and down; the JPEGs above the control size also take the reduced decode.
constexpr std::array<PictureRow, 16> kPictures = {{
    {"dot.bmp", Kind::Bmp, 1, 1},
    {"speck.gif", Kind::Gif, 3, 2},
    {"sliver.png", Kind::Png, 2, 7},
    {"tile.jpg", Kind::Jpeg, 8, 8},
    {"strip.bmp", Kind::Bmp8, 120, 40},
    {"column.png", Kind::AlphaPng, 30, 90},
    {"square.gif", Kind::Gif, 64, 64},
    {"harbour.jpg", Kind::Jpeg, 200, 150},
    {"lighthouse.jpg", Kind::Jpeg, 150, 300},
    {"fog.jpg", Kind::GreyJpeg, 333, 201},
    {"meadow.png", Kind::Png, 400, 300},
    {"tower.bmp", Kind::Bmp, 240, 420},
    {"banner.gif", Kind::Gif, 360, 60},
    {"cliffs.jpg", Kind::Jpeg, 480, 360},
    {"pier.bmp", Kind::Bmp, 321, 241},
    {"dunes.png", Kind::AlphaPng, 260, 180},
}};

// Written after kPictures, so their seeds go on counting up from 17.
constexpr std::array<PictureRow, 3> kBackdrops = {{
    {"backdrop.jpg", Kind::Jpeg, 64, 48},
    {"backdrop.png", Kind::Png, 50, 50},
    {"backdrop.bmp", Kind::Bmp, 17, 33},
}};

constexpr PictureRow kSplash = {"splash.png", Kind::Png, 90, 60};
// Has no seed in the sequence: WriteVanishingPicture always uses 99, so every rewrite gives the
// same pixels.
constexpr PictureRow kVanishing = {"vanishing.jpg", Kind::Jpeg, 100, 80};

// Broken files: a JPEG cut after its header, text in a PNG's name, an empty BMP, a GIF that
// ends inside its colour table.
const char* const kBroken[] = {"cut.jpg", "letter.png", "empty.bmp", "short.gif"};

// Truncates, so a rewrite replaces the old file; an empty string leaves an empty file, which is
// how empty.bmp is made. A failed open or write leaves the stream bad and throws.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A file that cannot be opened reads as an empty string, not an error.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Colour bands that differ with position and with the picture, so that frames change visibly.
QImage Pattern(int width, int height, int seed, bool withAlpha) {
    // Red ramps across the width and green down the height, each shifted by the seed and wrapped
    // to 0..255: at width 200, x 199 and seed 8, red is (255 + 320) & 255 = 63. Blue alternates in
    // 8 x 8 tiles, and std::max keeps one-pixel sides from dividing by zero.
    QImage image(width, height, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int r = (x * 255 / std::max(width - 1, 1) + seed * 40) & 255;
            const int g = (y * 255 / std::max(height - 1, 1) + seed * 90) & 255;
            const int b = ((x / 8 + y / 8) % 2) ? 230 : (seed * 70) & 255;
            // Every third diagonal is fully transparent; the other pixels ramp from 128 to 255
            // across the width.
            const int a = withAlpha ? ((x + y) % 3 == 0 ? 0 : 128 + (x * 127 / std::max(width - 1, 1))) : 255;
            row[x] = qRgba(r, g, b, a);
        }
    }
    return image;
}

// Low byte first, as GIF's 16-bit fields are stored; only the low 16 bits are kept.
void PutLe16(std::string& s, int v) {
    s += static_cast<char>(v & 255);
    s += static_cast<char>((v >> 8) & 255);
}

// A GIF with a 256-colour table whose LZW stream holds one 9-bit code per pixel and a clear
// code before the table would need 10 bits, which every reader accepts.
std::string EncodeGif(const QImage& image) {
    constexpr int kClear = 256;
    constexpr int kEnd = 257;
    // After a clear, the decoder's table starts at 258 and gains one entry per later code, so 250
    // literals reach at most entry 507, below the 512 that would switch it to 10-bit codes.
    constexpr int kLiteralsPerClear = 250;
    std::string gif = "GIF89a";
    PutLe16(gif, image.width());
    PutLe16(gif, image.height());
    // The bits give a global table, 8-bit colour resolution, and a table of 2^(7+1) entries. The
    // two zero bytes after it are the background index and the aspect ratio.
    gif += static_cast<char>(0xF7);  // global table of 256 entries
    gif += '\0';
    gif += '\0';
    for (int i = 0; i < 256; ++i) {  // 6 x 7 x 6 colour cube, then greys
        const int r = i < 252 ? (i / 42) * 51 : 255;
        const int g = i < 252 ? ((i / 6) % 7) * 42 : 255;
        const int b = i < 252 ? (i % 6) * 51 : 255;
        gif += static_cast<char>(r);
        gif += static_cast<char>(g);
        gif += static_cast<char>(b);
    }
    // Image descriptor: at 0,0, full size, with no local table and no interlace.
    gif += ',';
    PutLe16(gif, 0);
    PutLe16(gif, 0);
    PutLe16(gif, image.width());
    PutLe16(gif, image.height());
    gif += '\0';
    // Code size 8 makes 256 the clear code and 257 the end code, so the first codes are 9 bits
    // wide.
    gif += static_cast<char>(8);  // minimum code size

    std::string data;
    std::uint32_t bits = 0;
    int bitCount = 0;
    // Packs codes least significant bit first, as GIF requires, and moves out whole bytes. At most
    // 7 bits wait between calls, so 16 bits always fit in the 32-bit buffer.
    const auto put = [&](int code) {
        bits |= static_cast<std::uint32_t>(code) << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            data += static_cast<char>(bits & 255);
            bits >>= 8;
            bitCount -= 8;
        }
    };
    int sinceClear = 0;
    put(kClear);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (sinceClear == kLiteralsPerClear) {
                put(kClear);
                sinceClear = 0;
            }
            const QRgb c = image.pixel(x, y);
            put((qRed(c) / 51) * 42 + (qGreen(c) / 43) * 6 + qBlue(c) / 51);
            ++sinceClear;
        }
    put(kEnd);
    // The last partial byte goes out zero-filled above the final code.
    if (bitCount > 0) data += static_cast<char>(bits & 255);
    // Data goes in sub-blocks of at most 255 bytes, each led by its length: 600 bytes become
    // blocks of 255, 255 and 90.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - at);
        gif += static_cast<char>(n);
        gif += data.substr(at, n);
    }
    // A zero-length block closes the image data, and ';' ends the file.
    gif += '\0';
    gif += ';';
    return gif;
}

// Qt's save reports failure by returning false; the GIF branch throws from WriteBytes instead, so
// written stays true there.
void WritePicture(const std::filesystem::path& folder, const PictureRow& row, int seed) {
    const std::filesystem::path path = folder / row.Name;
    const QString file = QString::fromStdString(path.string());
    const QImage image = Pattern(row.Width, row.Height, seed, row.Format == Kind::AlphaPng);
    bool written = true;
    switch (row.Format) {
    case Kind::Jpeg: written = image.save(file, "JPG", 85); break;
    case Kind::GreyJpeg: written = image.convertToFormat(QImage::Format_Grayscale8).save(file, "JPG", 70); break;
    case Kind::Bmp: written = image.save(file, "BMP"); break;
    // Converting to Indexed8 first makes the 8-bit, palette BMP.
    case Kind::Bmp8: written = image.convertToFormat(QImage::Format_Indexed8).save(file, "BMP"); break;
    case Kind::Png:
    case Kind::AlphaPng: written = image.save(file, "PNG"); break;
    case Kind::Gif: WriteBytes(path, EncodeGif(image)); break;
    }
    if (!written) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

SoakPictureSet WriteSoakPictures(const std::filesystem::path& folder) {
    SoakPictureSet set;
    // Also makes the folder itself, since create_directories builds every missing parent.
    std::filesystem::create_directories(folder / "scrambled");
    int seed = 0;
    for (const PictureRow& row : kPictures) {
        WritePicture(folder, row, ++seed);
        // Readable and ReadableSizes grow together, so the same index pairs a name with its size.
        set.Pictures.emplace_back(row.Name);
        set.Readable.emplace_back(row.Name);
        set.ReadableSizes.emplace_back(row.Width, row.Height);
    }
    for (const PictureRow& row : kBackdrops) {
        WritePicture(folder, row, ++seed);
        set.Backdrops.emplace_back(row.Name);
    }
    WritePicture(folder, kSplash, ++seed);
    set.Splash = kSplash.Name;
    // The vanishing picture goes into Pictures but not Readable. It is listed after the readable
    // pictures and before the broken ones.
    set.Vanishing = kVanishing.Name;
    WriteVanishingPicture(folder, set);
    set.Pictures.push_back(set.Vanishing);

    const std::string jpeg = ReadBytes(folder / "harbour.jpg");
    // harbour.jpg must already be on disk; std::min keeps substr inside a file shorter than 200
    // bytes.
    WriteBytes(folder / "cut.jpg", jpeg.substr(0, std::min<std::size_t>(jpeg.size(), 200)));
    WriteBytes(folder / "letter.png", "Dear reader, this is no picture.\n");
    WriteBytes(folder / "empty.bmp", "");
    // A GIF's colour table starts at byte 13, so 40 bytes stop 27 bytes into its 768-byte table.
    WriteBytes(folder / "short.gif", EncodeGif(Pattern(4, 4, 0, false)).substr(0, 40));
    // kBroken only lists names, so its entries must match the files written above.
    for (const char* name : kBroken) set.Pictures.emplace_back(name);

    // Covers broken and vanishing files too; backdrops and the splash get no scrambled copy.
    for (const std::string& name : set.Pictures) WriteScrambledCopy(folder, name);
    return set;
}

// Also rewrites the scrambled copy, so both forms come back together between rounds.
void WriteVanishingPicture(const std::filesystem::path& folder, const SoakPictureSet& set) {
    WritePicture(folder, kVanishing, 99);
    WriteScrambledCopy(folder, set.Vanishing);
}

void WriteScrambledCopy(const std::filesystem::path& folder, const std::string& name) {
    std::string bytes = ReadBytes(folder / name);
    // Complementing twice restores the byte, for example 0x89 to 0x76 and back.
    for (char& c : bytes) c = static_cast<char>(~static_cast<unsigned char>(c));
    WriteBytes(folder / "scrambled" / name, bytes);
}
