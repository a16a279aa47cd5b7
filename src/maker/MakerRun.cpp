/*
 * Runs one invocation of the maker and turns every outcome into an exit status. It parses the
 * arguments, then either prints the full usage or builds a plan. It then lays out the screensaver
 * folder through SaverFolder, whose constructor also writes the settings file through the given
 * callback. After that it either installs the desktop entry and ~/.xscreensaver line or prints how
 * to add them by hand. The folder is made before InstallDesktop runs, because a failed install
 * calls folder.Undo() to remove it again. Exceptions are reported on err by kind, each line
 * starting with kMessagePrefix.
 */
#include "MakerRun.h"

#include "CommandWord.h"
#include "DesktopEntry.h"
#include "MadeSettings.h"
#include "MakerError.h"
#include "MakerOptions.h"
#include "MakerPlan.h"
#include "SaverFolder.h"
#include "XScreenSaverConfig.h"

#include <exception>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kMessagePrefix = "zelvoscreen-new: ";

struct DesktopResult {
    bool addedToXScreenSaver = false;
};

// Writes the desktop entry, then ~/.xscreensaver (the one change that cannot be taken back, so
// it comes last). A failure takes away the entry and the screensaver.
[[nodiscard]] DesktopResult InstallDesktop(const MakerPlan& plan, SaverFolder& folder) {
    struct stat st {};
    // Checked before writing, so the failure path removes only an entry this run created; lstat
    // counts a symbolic link there as existing.
    const bool entryExisted = ::lstat(plan.DesktopEntryFile.c_str(), &st) == 0;
    try {
        WriteDesktopEntry(plan.DesktopEntryFile, plan.Title, plan.Program);
        return {.addedToXScreenSaver = AddToXScreenSaver(plan.XScreenSaverFile, plan.Title, plan.Program)};
    } catch (...) {
        // Undo removes the target folder and the parent folders this run made; the rethrow lets
        // RunMaker report the error.
        if (!entryExisted) ::unlink(plan.DesktopEntryFile.c_str());
        folder.Undo();
        throw;
    }
}

void TellHowToRun(const MakerPlan& plan, std::ostream& out) {
    // The same word XScreenSaverProgramLine puts into ~/.xscreensaver, so the printed commands
    // match the installed one.
    const std::string program = CommandWord(plan.Program);
    out << "Made \"" << plan.Title << "\" in " << plan.Target << "\n"
        << "  Show it:              " << program << " /s\n"
        << "  Change its settings:  " << program << " /c\n";
}

void TellHowToInstall(const MakerPlan& plan, std::ostream& out) {
    out << "\nTo add it to XScreenSaver, put this line first in the programs: list of ~/.xscreensaver:\n"
        << "  " << XScreenSaverProgramLine(plan.Title, plan.Program) << "\n";
    // With no desktop entry path in the plan, only the ~/.xscreensaver instructions are printed.
    if (!plan.DesktopEntryFile.empty()) {
        out << "To add it to the MATE and Xfce screensavers, save these lines as\n"
            << plan.DesktopEntryFile << ":\n";
        const std::string entry = DesktopEntryText(plan.Title, plan.Program);
        std::size_t start = 0;
        // Prints the entry one line at a time, each indented by two blanks, so it stands apart
        // from the instructions.
        while (start < entry.size()) {
            const auto end = entry.find('\n', start);
            out << "  " << entry.substr(start, end - start) << "\n";
            start = end + 1;
        }
    }
    out << "(zelvoscreen-new --install-desktop does both when it makes a screensaver.)\n";
}

void TellWhatWasInstalled(const MakerPlan& plan, const DesktopResult& result, std::ostream& out) {
    if (result.addedToXScreenSaver) {
        out << "Added it to the programs of " << plan.XScreenSaverFile << "; choose it in xscreensaver-settings.\n";
    } else {
        out << plan.XScreenSaverFile << " lists it already; left as it was.\n";
    }
    out << "Wrote " << plan.DesktopEntryFile << " for the MATE and Xfce screensavers.\n";
}

}  // namespace

int RunMaker(const std::vector<std::string>& args, const MakerEnvironment& environment, std::ostream& out,
             std::ostream& err) {
    try {
        const MakerOptions options = ParseMakerArguments(args);
        if (options.Help) {
            out << FullUsage();
            return kMakerSucceeded;
        }
        const MakerPlan plan = PlanScreensaver(options, environment);
        // The lambda holds plan by reference and is called inside the constructor with the
        // settings path inside the temporary folder.
        SaverFolder folder(plan.Target, plan.Name, environment.Runtime, [&plan](const std::string& settingsFile) {
            WriteSettingsFile(settingsFile, plan.Settings, plan.PictureKeys, plan.MusicKeys);
        });
        if (options.InstallDesktop) {
            const DesktopResult result = InstallDesktop(plan, folder);
            TellHowToRun(plan, out);
            TellWhatWasInstalled(plan, result, out);
        } else {
            TellHowToRun(plan, out);
            TellHowToInstall(plan, out);
        }
        return kMakerSucceeded;
    } catch (const UsageError& error) {
        err << kMessagePrefix << error.what() << "\n" << ShortUsage();
        return error.Status();
    } catch (const MakerError& error) {
        err << kMessagePrefix << error.what() << "\n";
        return error.Status();
    } catch (const std::exception& error) {
        err << kMessagePrefix << error.what() << "\n";
        // Any other standard exception gets the general failure status.
        return kMakerFailed;
    }
}
