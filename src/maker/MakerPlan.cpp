/*
 * Works out and checks everything the maker will write, before it writes. PlanScreensaver checks
 * the name and title and requires a runtime. It then derives the target folder and program path,
 * and refuses a target that exists. Sources are resolved into picture and music entries, turned
 * into keys and checked to fit, and the settings are built. With --install-desktop, the desktop
 * entry and ~/.xscreensaver are checked too.
 */
#include "MakerPlan.h"

#include "DesktopEntry.h"
#include "ListEntries.h"
#include "MadeSettings.h"
#include "MakerError.h"
#include "MediaChoice.h"
#include "NameRules.h"
#include "XScreenSaverConfig.h"

#include <sys/stat.h>

namespace {

[[nodiscard]] std::string TargetFolder(const MakerOptions& options, const MakerEnvironment& environment) {
    if (options.Into) {
        // An empty value, as from "--into=", is refused instead of being made absolute.
        if (options.Into->empty()) throw Refusal("--into: the folder is empty");
        return AbsolutePath(*options.Into);
    }
    const std::string folder = DefaultScreensaverFolder(environment);
    if (folder.empty()) throw Failure("cannot tell the home folder (HOME is not set); give the folder with --into");
    return AbsolutePath(folder);
}

[[nodiscard]] std::vector<std::string> KeysOf(const std::vector<std::string>& paths) {
    std::vector<std::string> keys;
    // Repeats are dropped before the keys are made, so duplicates don't count toward
    // CheckListFits.
    for (const std::string& path : WithoutRepeats(paths)) keys.push_back(ListEntryKey(path));
    return keys;
}

}  // namespace

MakerPlan PlanScreensaver(const MakerOptions& options, const MakerEnvironment& environment) {
    MakerPlan plan;
    CheckScreensaverName(options.Name);
    plan.Name = options.Name;
    plan.Title = options.Title.value_or(options.Name);
    CheckTitle(plan.Title);
    if (environment.Runtime.empty())
        throw Failure(std::string("cannot find the runtime ") + kRuntimeName + " beside this program");

    const std::string folder = TargetFolder(options, environment);
    // The root folder would otherwise give "//NAME". For example, the folder "/srv" and the name
    // "s" give Target "/srv/s" and Program "/srv/s/s".
    plan.Target = folder == "/" ? "/" + plan.Name : folder + "/" + plan.Name;
    plan.Program = plan.Target + "/" + plan.Name;
    CheckProgramPath(plan.Program);
    struct stat st {};
    // lstat refuses a dangling symlink too, not only an existing folder.
    if (::lstat(plan.Target.c_str(), &st) == 0)
        throw Refusal(Shown(plan.Target) + " already exists; choose another NAME, or remove it first");

    std::vector<std::string> pictures;
    for (const std::string& source : options.Sources) pictures.push_back(PictureEntryFor(source));
    std::vector<std::string> music;
    for (const std::string& source : options.Music) {
        // A single music source may give several entries, so they are moved in one by one.
        for (std::string& entry : MusicEntriesFor(source)) music.push_back(std::move(entry));
    }
    plan.PictureKeys = KeysOf(pictures);
    plan.MusicKeys = KeysOf(music);
    CheckListFits(plan.PictureKeys, "picture");
    CheckListFits(plan.MusicKeys, "music");

    // Music is played only when at least one music key remains after the repeats are dropped.
    plan.Settings = MadeScreensaverSettings(options, plan.Title, !plan.MusicKeys.empty());

    // Both paths are worked out whenever their folder is known. They are only required and checked
    // when --install-desktop is given.
    if (!environment.DataHome.empty()) plan.DesktopEntryFile = DesktopEntryPath(environment.DataHome, plan.Name);
    if (!environment.Home.empty()) plan.XScreenSaverFile = environment.Home + "/.xscreensaver";
    if (options.InstallDesktop) {
        if (plan.DesktopEntryFile.empty() || plan.XScreenSaverFile.empty())
            throw Failure("cannot tell the home folder (HOME is not set), so --install-desktop has nowhere to write");
        CheckDesktopEntryFree(plan.DesktopEntryFile, plan.Program);
        CheckXScreenSaverFile(plan.XScreenSaverFile);
    }
    return plan;
}
