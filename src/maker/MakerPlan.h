#pragma once
// Everything the maker will write, worked out and checked before anything is written: a
// refusal found here leaves the user's files as they were.
#include "MakerEnvironment.h"
#include "MakerOptions.h"
#include "Settings.h"

#include <string>
#include <vector>

struct MakerPlan {
    std::string Name;
    std::string Title;
    std::string Target;                    // DIR/NAME, absolute
    std::string Program;                   // Target/NAME
    std::vector<std::string> PictureKeys;  // keys of the "Pictures" section
    std::vector<std::string> MusicKeys;    // keys of the "Music" section
    TSaverSetting Settings;
    std::string DesktopEntryFile;          // where the MATE and Xfce screensavers look
    std::string XScreenSaverFile;          // ~/.xscreensaver
};

// Checks the options against the file system and works out the plan. Throws a refusal for
// anything the user can put right (see NameRules, MediaChoice, ListEntries; a target that
// exists; with --install-desktop a desktop entry of another program or an unreadable
// ~/.xscreensaver) and a failure when the runtime or the user's folders cannot be found.
[[nodiscard]] MakerPlan PlanScreensaver(const MakerOptions& options, const MakerEnvironment& environment);
