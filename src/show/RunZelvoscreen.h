#pragma once
// The slideshow driver: turns the picture list into a show on one display control. One timer
// drives the cycle: pick the next picture, set its caption, load it, pick a transition style,
// start the transition; when the control completes it, wait ImageInterval seconds, and again.
// A splash picture may come first; scrambled pictures are unscrambled on the way.
//
// Settings come from ScreensaverSettings, the picture list from its Pictures, and the
// per-picture sections "captions" and "effects" from SettingsFile at every picture.
//
// Rhythm: the timer is disabled from a tick until the control's OnComplete, so two cycles
// never overlap. Everything runs on the main thread.
#include "DriverTimer.h"
#include "EffectSet.h"
#include "Zelvoscreen.h"

#include <cstdint>
#include <memory>
#include <string>

// What the driver does with a set whose members all lie outside 1..150 (only 0 and 151): the
// pictures are shown without an effect, as for an empty set.
[[nodiscard]] TShowStyle ChooseStyle(const EffectSet& set);

// Step and Delay of an EffectSpeed2 value 1..5; other values leave both unchanged.
struct SpeedRow {
    std::uint16_t Step;
    std::uint16_t Delay;  // ms
};
[[nodiscard]] const SpeedRow* SpeedForEffectSpeed(std::int32_t effectSpeed);

// How the last scrambled picture was read.
enum class ScrambledLoad : std::uint8_t { None, TemporaryFile, NoWritableFolder };

class TRunZelvoscreen {
public:
    // Creates the display control on host (the host must outlive the driver) and the cycle's
    // timer, which first fires 100 ms from now.
    TRunZelvoscreen(ControlHost& Host, bool IsPreview, std::unique_ptr<DriverTimer> timer);
    // Disables the timer, ends a running transition, then releases the control.
    ~TRunZelvoscreen();
    TRunZelvoscreen(const TRunZelvoscreen&) = delete;
    TRunZelvoscreen& operator=(const TRunZelvoscreen&) = delete;

    // Declared in this order so that the timer goes before the control.
    std::unique_ptr<TZelvoscreen> Display;
    std::unique_ptr<DriverTimer> Timer;

    std::string CurrentFile;        // the picture chosen last; empty at start
    std::int32_t CurrentIndex = -1; // its index in Pictures; -1 at start
    bool IsPreview = false;
    // From creation until the first StartTransition that finds pictures to show.
    bool FirstCycle = true;

    // The timer's event and the control's OnComplete.
    void TimerTick();
    void TransitionDone();

    // The cycle's steps, public for the window classes and for tests.
    void ApplySettings();
    [[nodiscard]] bool SplashDue();
    void NextPicture();
    void UpdateCaption();
    void StartTransition();
    void LoadScrambledPicture(const std::string& File);

    // Where the last scrambled picture went through (tests and diagnostics).
    [[nodiscard]] ScrambledLoad LastScrambledLoad() const { return lastScrambledLoad_; }
    [[nodiscard]] const std::string& LastTemporaryFile() const { return lastTemporaryFile_; }

private:
    ScrambledLoad lastScrambledLoad_ = ScrambledLoad::None;
    std::string lastTemporaryFile_;
    bool completedDuringExecute_ = false;
};
