/*
 * Reads the arguments after the program name into MakerOptions. A single pass sorts each argument
 * into the positionals or an option from kOptions. An option with a value takes it after "=" or
 * from the next argument. Apply stores each option as it is met, so a bad --interval or --effects
 * value refuses at once. After the pass, unless help was asked for, the first positional becomes
 * NAME and the rest become the sources.
 */
#include "MakerOptions.h"

#include "EffectChoice.h"

#include <charconv>
#include <string_view>

namespace {

// Ends in a line break, so the text that ShortUsage and FullUsage append starts on a line of its
// own.
constexpr std::string_view kSynopsis =
    "usage: zelvoscreen-new NAME FOLDER_OR_PICTURE... [--music FILE_OR_FOLDER]... [--title TITLE]\n"
    "                       [--interval SECONDS] [--effects LIST] [--captions] [--into DIR]\n"
    "                       [--install-desktop]\n";

constexpr std::string_view kOptionHelp =
    "\n"
    "Makes the screensaver NAME in DIR/NAME: a slideshow of the JPEG, GIF and BMP files of each\n"
    "FOLDER and of each single PICTURE, one after another in a random order, each change\n"
    "animated by a transition effect.\n"
    "\n"
    "  --music FILE_OR_FOLDER  background music: a file, or the MP3, WAV, Ogg and FLAC files\n"
    "                          of a folder; may be given more than once\n"
    "  --title TITLE           the name shown by the settings and the desktop (default: NAME)\n"
    "  --interval SECONDS      how long each picture stays, 1 to 3600 (default: 6)\n"
    "  --effects LIST          the transition styles to use, as in 5,84,118 or 1-57\n"
    "                          (default: all, 1-150)\n"
    "  --captions              show each picture's file name at the bottom of the screen\n"
    "  --into DIR              where to make it (default: $XDG_DATA_HOME/zelvoscreen, that is\n"
    "                          ~/.local/share/zelvoscreen)\n"
    "  --install-desktop       also add it to ~/.xscreensaver and to the MATE and Xfce\n"
    "                          screensavers\n"
    "  --help                  show this text\n"
    "\n"
    "Exit status: 0 when the screensaver was made, 2 when the arguments were refused (nothing\n"
    "is written then), 1 when writing failed (what was written is taken away again).\n";

enum class OptionKind { Music, Title, Interval, Effects, Captions, Into, InstallDesktop, Help };

// Ties an option's spelling to its kind and to whether it takes a value.
struct OptionRow {
    std::string_view name;
    OptionKind kind;
    bool takesValue;
};

// Lookup matches whole names exactly, so abbreviations such as "--int" are unknown. Both "--help"
// and "-h" ask for help.
constexpr OptionRow kOptions[] = {
    {"--music", OptionKind::Music, true},
    {"--title", OptionKind::Title, true},
    {"--interval", OptionKind::Interval, true},
    {"--effects", OptionKind::Effects, true},
    {"--captions", OptionKind::Captions, false},
    {"--into", OptionKind::Into, true},
    {"--install-desktop", OptionKind::InstallDesktop, false},
    {"--help", OptionKind::Help, false},
    {"-h", OptionKind::Help, false},
};

[[nodiscard]] const OptionRow* FindOption(std::string_view name) {
    for (const OptionRow& row : kOptions) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

[[nodiscard]] int ParseInterval(const std::string& text) {
    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // "6s" fails the end check, and "-6" fails the sign check. "+6" and an overflowing number make
    // from_chars report an error. "0" is refused as too small; "1" and "3600" pass.
    const bool digitsOnly = !text.empty() && text.front() != '-' && end == text.data() + text.size();
    if (!digitsOnly || error != std::errc() || seconds < 1 || seconds > kLongestIntervalSeconds) {
        throw Refusal("--interval " + text + ": give a whole number of seconds from 1 to " +
                      std::to_string(kLongestIntervalSeconds));
    }
    return seconds;
}

// When an option is given twice, --music adds to the list each time, while --title, --interval,
// --effects and --into keep the last value.
void Apply(const OptionRow& row, const std::string& value, MakerOptions& options) {
    switch (row.kind) {
        case OptionKind::Music: options.Music.push_back(value); break;
        case OptionKind::Title: options.Title = value; break;
        case OptionKind::Interval: options.IntervalSeconds = ParseInterval(value); break;
        case OptionKind::Effects: options.Effects = ParseEffectsArgument(value); break;
        case OptionKind::Captions: options.Captions = true; break;
        case OptionKind::Into: options.Into = value; break;
        case OptionKind::InstallDesktop: options.InstallDesktop = true; break;
        case OptionKind::Help: options.Help = true; break;
    }
}

}  // namespace

MakerOptions ParseMakerArguments(const std::vector<std::string>& args) {
    MakerOptions options;
    // The default is set before the loop, so an --effects value replaces it rather than adding to
    // it.
    options.Effects = AllTransitionStyles();
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and anything not starting with "-" are positional, and after "--" every
        // argument is.
        if (optionsEnded || arg.size() < 2 || arg.front() != '-') {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // The split is at the first "=", so "--title=a=b" gives the title "a=b". A bare
        // "--captions=" is still refused, because the "=" is there.
        const auto equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const OptionRow* row = FindOption(name);
        if (row == nullptr) throw UsageError("unknown option " + name);
        std::string value;
        if (row->takesValue && equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (row->takesValue) {
            // The next argument is taken even when it starts with "-", so "--title --help" sets
            // the title to "--help".
            if (i + 1 == args.size()) throw UsageError(name + " needs a value");
            value = args[++i];
        } else if (equals != std::string::npos) {
            throw UsageError(name + " takes no value");
        }
        Apply(*row, value, options);
    }
    // The check comes after the loop, so an unknown option or bad value still throws even when
    // --help is given. "--help" alone needs no NAME.
    if (options.Help) return options;
    if (positional.empty()) throw UsageError("the NAME of the screensaver is missing");
    if (positional.size() == 1) throw UsageError("no folder or picture to show was given");
    options.Name = positional.front();
    // Sources keeps every positional after NAME, in the order given, repeats included.
    options.Sources.assign(positional.begin() + 1, positional.end());
    return options;
}

std::string ShortUsage() {
    return std::string(kSynopsis) + "Try 'zelvoscreen-new --help' for more.\n";
}

std::string FullUsage() { return std::string(kSynopsis) + std::string(kOptionHelp); }
