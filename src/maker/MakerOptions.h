#pragma once
// The command line of zelvoscreen-new, read into a plain record. Only the form of the arguments
// is checked here; whether the named folders, pictures and music are usable is MediaChoice's.
//   zelvoscreen-new NAME FOLDER_OR_PICTURE... [--music FILE_OR_FOLDER]... [--title TITLE]
//                   [--interval SECONDS] [--effects LIST] [--captions] [--into DIR]
//                   [--install-desktop]
// Options may stand anywhere, as "--option VALUE" or "--option=VALUE"; "--" ends them, so that
// a NAME or a folder starting with "-" can still be given.
#include "EffectSet.h"
#include "MakerError.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr int kDefaultIntervalSeconds = 6;
inline constexpr int kLongestIntervalSeconds = 3600;

struct MakerOptions {
    std::string Name;
    std::vector<std::string> Sources;  // folders and picture files, as given
    std::vector<std::string> Music;    // music files and folders, as given
    std::optional<std::string> Title;  // none: the NAME
    int IntervalSeconds = kDefaultIntervalSeconds;
    EffectSet Effects;                 // every style unless --effects names some
    bool Captions = false;
    std::optional<std::string> Into;   // none: the user's data folder
    bool InstallDesktop = false;
    bool Help = false;                 // --help: print the usage, nothing else
};

// Bad command-line form: an unknown option, an option without its value, NAME or the pictures
// missing. Shown with the short usage text.
class UsageError : public MakerError {
public:
    explicit UsageError(const std::string& message) : MakerError(kMakerRefused, message) {}
};

// args: the arguments after the program name. Throws UsageError for a bad form and a refusal
// for a bad --interval or --effects value.
[[nodiscard]] MakerOptions ParseMakerArguments(const std::vector<std::string>& args);

// The synopsis, shown after a usage error.
[[nodiscard]] std::string ShortUsage();
// The synopsis and every option explained, for --help.
[[nodiscard]] std::string FullUsage();
