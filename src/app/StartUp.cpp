/*
 * Turns the command line into the run state held in the three globals, and performs the start-up
 * load of settings and media lists. ParseCommandLine clears the globals, reads the switch letter,
 * and hands the window argument of modes 4 and 5 to ReadParentWindow. LoadConfiguration reads the
 * settings before the list sections.
 */
#include "StartUp.h"

#include "MediaLists.h"
#include "Random.h"
#include "Settings.h"
#include "TextCase.h"

#include <charconv>

std::int32_t RunMode = rmNoSwitch;
std::int32_t ParentWindow = 0;
WindowHandle PreviousForegroundWindow = 0;

void ParseCommandLine(std::span<const std::string> arguments) {
    // Cleared first, so every early return leaves the values of "no switch" rather than those of
    // an earlier call.
    RunMode = rmNoSwitch;
    ParentWindow = 0;
    PreviousForegroundWindow = 0;
    if (arguments.size() < 2) return;

    // The character after the first one; the first is "/" or "-" and is skipped whatever it is.
    const std::string& switchText = arguments[1];
    if (switchText.size() < 2) return;
    const char letter = AsciiLower(switchText[1]);
    // Without a third argument, "a" and "p" leave RunMode at rmNoSwitch, so the settings dialog
    // runs instead.
    const bool hasWindowArgument = arguments.size() >= 3;
    switch (letter) {
        case 'a':
            if (hasWindowArgument) {
                RunMode = rmPassword;
                ReadParentWindow(arguments[2]);
            }
            break;
        case 'c':
            RunMode = rmConfig;
            break;
        case 'p':
            if (hasWindowArgument) {
                RunMode = rmPreview;
                ReadParentWindow(arguments[2]);
            }
            break;
        default:
            RunMode = rmShow;
            // Saved so that main can give the focus back to this window once the show ends.
            PreviousForegroundWindow = CurrentForegroundWindow();
            break;
    }
}

void ReadParentWindow(std::string_view text) {
    // from_chars takes no "+"; a leading "+" is still a decimal number.
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12ab" gives 0, and so does a number out of 32-bit range.
    ParentWindow = (error == std::errc() && end == text.data() + text.size()) ? value : 0;
}

void LoadConfiguration() {
    // Seeded first, so that ShuffleLists at the end draws from the seeded generator.
    Randomize();
    LocateFiles();
    LoadSettings();
    TSaverSetting& settings = ScreensaverSettings;
    LoadListSection("Pictures", settings.Pictures);
    LoadListSection("Music", settings.Music);
    LoadListSection("Flash", settings.Flash);
    LoadListSection("Video", settings.Video);
    LoadListSection("Web", settings.Web);
    ShuffleLists();
}

bool StaticPreviewWanted() {
    // The && order means ResolveEntry, which may rewrite Build_StaticImage, runs only when the
    // static preview is switched on.
    return ScreensaverSettings.Build_UseStaticPreview &&
           ResolveEntry(ScreensaverSettings.Build_StaticImage);
}

void ResetRunState() {
    RunMode = rmNoSwitch;
    ParentWindow = 0;
    PreviousForegroundWindow = 0;
}
