#pragma once
// The start-up load of the program entry, for the test-only executables: seed, settings file
// beside argument 0, settings, the five lists, the shuffle.
#include "FileHelpers.h"
#include "MediaLists.h"
#include "Random.h"
#include "Settings.h"

inline void LoadStandInConfiguration(const char* argument0) {
    SetProgramArgument0(argument0);
    Randomize();
    LocateFiles();
    LoadSettings();
    LoadListSection("Pictures", ScreensaverSettings.Pictures);
    LoadListSection("Music", ScreensaverSettings.Music);
    LoadListSection("Flash", ScreensaverSettings.Flash);
    LoadListSection("Video", ScreensaverSettings.Video);
    LoadListSection("Web", ScreensaverSettings.Web);
    ShuffleLists();
}
