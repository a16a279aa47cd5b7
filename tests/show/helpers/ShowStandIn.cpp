// A test-only stand-in for the program entry: loads the configuration as the entry does and
// runs the show's modes (/s and any other letter: show; /p id: preview; /a id: password change;
// no switch or /c: nothing, the settings dialog is not part of this stand-in). Used by the
// end-to-end tests, the benchmark and the demo until the run modes are wired into the runtime.
#include "MediaLists.h"
#include "Settings.h"
#include "ShowModes.h"
#include "StandInConfiguration.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>

// System libraries that keep allocations for the life of the process (the accessibility bus
// connection of libdbus, fontconfig's configuration); not leaks of this program, and a
// sanitizer build would otherwise end every run with an error.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }

namespace {

[[nodiscard]] std::int32_t ParseWindow(const char* text) {
    std::int32_t value = 0;
    const std::string s(text);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size() ? value : 0;
}

}  // namespace

int main(int argc, char** argv) {
    char letter = 0;
    if (argc >= 2 && argv[1][0] != '\0' && argv[1][1] != '\0')
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(argv[1][1])));
    LoadStandInConfiguration(argv[0]);
    switch (letter) {
        case 0:
        case 'C':
            return 0;
        case 'P': {
            if (argc < 3) return 0;
            const bool staticPreview =
                ScreensaverSettings.Build_UseStaticPreview && ResolveEntry(ScreensaverSettings.Build_StaticImage);
            return RunPreviewMode(argv[0], ParseWindow(argv[2]), staticPreview);
        }
        case 'A':
            return argc < 3 ? 0 : RunPasswordMode(ParseWindow(argv[2]));
        default:
            return RunShowMode(argv[0]);
    }
}
