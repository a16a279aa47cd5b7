#pragma once
// Fixtures of the show tests: a scratch folder with solid-colour BMP pictures (the colour
// names the picture), a settings file for the "captions" and "effects" sections, and a driver
// on a headless host with a hand-fired timer and message-loop transitions on a fake clock.
#include "Bitmap.h"
#include "DriverTimer.h"
#include "HeadlessHost.h"
#include "RunZelvoscreen.h"
#include "ScratchFolder.h"
#include "Settings.h"

#include <filesystem>
#include <memory>
#include <string>

// Writes a w x h 24-bit BMP filled with colour.
void WriteSolidBmp(const std::string& fileName, Color24 colour, int w = 32, int h = 24);
// Writes text to a file as it stands.
void WriteTextFile(const std::string& fileName, const std::string& text);

// The colour of the given picture's centre pixel.
[[nodiscard]] Color24 CentreColour(const TPicture& picture);

struct DriverRig {
    HeadlessHost host{64, 48};
    ManualTimer* timer = nullptr;  // owned by the driver
    std::unique_ptr<TRunZelvoscreen> driver;

    explicit DriverRig(bool isPreview = false);
    TZelvoscreen& Display() { return *driver->Display; }
    // Fires the driver's timer; a transition runs to its end before this returns.
    bool Tick() { return timer->Fire(); }
};
