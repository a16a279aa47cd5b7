/*
 * Builds the inputs and the rig for the show tests. It writes a uniformly coloured 24-bit BMP byte
 * by byte through little-endian helpers, writes text files, reads a picture's centre pixel, and
 * wires a driver to a headless host with a hand-fired timer.
 */
#include "ShowFixtures.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace {
// Appends the low byte first, the order BMP headers use; Put32 writes its low half and then its
// high half.
void Put16(std::vector<std::uint8_t>& v, std::uint32_t x) {
    v.push_back(std::uint8_t(x));
    v.push_back(std::uint8_t(x >> 8));
}
void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}
}  // namespace

void WriteSolidBmp(const std::string& fileName, Color24 colour, int w, int h) {
    // Each BMP row is padded to a multiple of 4 bytes: w=5 gives 15 bytes, padded to 16; w=32
    // gives 96, with no padding.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(h);
    std::vector<std::uint8_t> b{'B', 'M'};
    // The pixel data starts at byte 54: a 14-byte file header plus a 40-byte info header.
    Put32(b, 54 + imageBytes);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(w));
    Put32(b, static_cast<std::uint32_t>(h));
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);
    Put32(b, imageBytes);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // BMP stores each pixel in blue, green, red order.
            b.push_back(colour.Blue);
            b.push_back(colour.Green);
            b.push_back(colour.Red);
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(w) * 3; pad < rowBytes; ++pad) b.push_back(0);
    }
    std::ofstream(fileName, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                    static_cast<std::streamsize>(b.size()));
}

void WriteTextFile(const std::string& fileName, const std::string& text) {
    std::ofstream(fileName, std::ios::binary) << text;
}

Color24 CentreColour(const TPicture& picture) {
    const Bitmap* g = picture.Graphic();
    // An odd colour that no fixture picture uses, so a missing or empty graphic shows up as a
    // mismatch.
    if (g == nullptr || g->IsEmpty()) return RgbColor(1, 2, 3);
    return g->Pixel(g->Width() / 2, g->Height() / 2);
}

DriverRig::DriverRig(bool isPreview) {
    host.UseFakeClock();
    auto t = std::make_unique<ManualTimer>();
    // The raw pointer is taken before ownership moves to the driver, and it stays valid for as
    // long as the driver lives.
    timer = t.get();
    driver = std::make_unique<TRunZelvoscreen>(host, isPreview, std::move(t));
    // Transitions run inside Execute, so a tick returns with the transition done.
    driver->Display->SetThreaded(false);
}
