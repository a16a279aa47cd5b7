#pragma once
// One round of the soak: the options of one settings file and the size of the control. Rounds
// walk through every combination of FitMode (ImageSize 0..2), caption position (0..5, with
// caption texts) and backdrop (plain colour, tiled picture, stretched picture) in turn; the
// other options are drawn from the program's generator, so a seed gives the same rounds.
#include "SoakPictures.h"

#include <filesystem>
#include <string>

inline constexpr int kFitModes = 3;
inline constexpr int kCaptionPositions = 6;
inline constexpr int kBackdrops = 3;  // 0 plain colour, 1 tiled picture, 2 stretched picture
inline constexpr int kCombinations = kFitModes * kCaptionPositions * kBackdrops;

struct SoakRound {
    int Index = 0;
    int FitMode = 0;
    int CaptionPosition = 0;
    int Backdrop = 0;
    int Width = 160;   // control (and parent) size in pixels
    int Height = 120;
    // The parent's new size halfway through the round (a monitor that changes its mode), or
    // the same size when nothing changes.
    int ResizedWidth = 160;
    int ResizedHeight = 120;
    int EffectSpeed = 1;
    int Sequence = 0;  // ImageSequence
    bool AllStyles = true;  // useeffects holds 1..150, else a random part of them
    bool Scrambled = false;
    bool Splash = false;
    bool RandomPosition = false;
    bool ClearOldImage = false;
    bool Transparent = false;
    // Frames paced by the control's animation thread, as in the show's windows; otherwise
    // by the control's own message loop inside Execute.
    bool Threaded = false;

    // Which of the kCombinations this round exercises.
    [[nodiscard]] int Combination() const { return (CaptionPosition * kBackdrops + Backdrop) * kFitModes + FitMode; }
};

// The plan of round `index`; draws the free options from the program's generator.
[[nodiscard]] SoakRound PlanRound(int index);

// The settings file of a round: sections "Set", "set", "Caption", "Pictures", "captions" and
// "effects", with absolute paths into folder.
[[nodiscard]] std::string SettingsText(const SoakRound& round, const SoakPictureSet& pictures,
                                       const std::filesystem::path& folder);
