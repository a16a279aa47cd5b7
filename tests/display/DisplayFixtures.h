#pragma once
// Fixtures of the display tests: pictures whose pixels name their source (old = (x, y, 0),
// new = (x, y, 255) as red, green, blue), a control on a headless host, a scratch folder, and
// writers for JPEG files with the variants the reader must handle.
#include "Bitmap.h"
#include "HeadlessHost.h"
#include "ScratchFolder.h"
#include "Zelvoscreen.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

inline Bitmap NumberedPicture(int w, int h, std::uint8_t tag) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, RgbColor(std::uint8_t(x), std::uint8_t(y), tag));
    return b;
}
inline constexpr std::uint8_t kOldTag = 0;
inline constexpr std::uint8_t kNewTag = 255;

inline TPicture PictureOf(Bitmap b) {
    TPicture p;
    p.SetBitmap(std::move(b));
    return p;
}

// A control of w x h at (0, 0) of a parent of the same size; AutoSize off, so pictures keep
// the control's size. Style 5 (a copy effect that every build has) unless a test says other.
struct ControlRig {
    HeadlessHost host;
    std::unique_ptr<TZelvoscreen> control;
    ControlRig(int w, int h) : host(w, h) {
        control = std::make_unique<TZelvoscreen>(host);
        control->SetAutoSize(false);
        control->SetBounds(0, 0, w, h);
        control->SetStyle(5);
    }
    TZelvoscreen& c() { return *control; }
    // Sets Picture to a copy of `b`.
    void SetPicture(const Bitmap& b) {
        const TPicture p = PictureOf(b);
        control->SetPicture(&p);
    }
};

struct JpegOptions {
    bool grayscale = false;
    bool progressive = false;
    bool cmykAdobe = false;  // written as Adobe's inverted CMYK
    int exifOrientation = 0; // 0: no EXIF marker
    int quality = 95;
};
void WriteJpeg(const std::string& path, const Bitmap& picture, const JpegOptions& options = {});

// Bytes of a file, and writing them back.
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// A widget application for the tests that draw text or open windows; made once.
void EnsureGuiApplication();
