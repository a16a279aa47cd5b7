#pragma once
// Where the maker looks: the user's folders and the runtime it links screensavers to. Filled
// from the process by main and by the tests with folders of their own.
#include <string>

inline constexpr const char* kRuntimeName = "zelvoscreen";

struct MakerEnvironment {
    std::string Home;      // the user's home folder; empty when unknown
    std::string DataHome;  // $XDG_DATA_HOME, else Home + "/.local/share"; empty when unknown
    std::string Runtime;   // real path of the runtime executable; empty when not found
};

// From $HOME (else the password database), $XDG_DATA_HOME (used only when it is an absolute
// path, as the base-directory rules say) and the runtime beside this process's own executable.
[[nodiscard]] MakerEnvironment EnvironmentOfThisProcess();

// The real path of the runtime in the folder of the real file of program; empty when there is
// no executable file of that name.
[[nodiscard]] std::string RuntimeBeside(const std::string& program);

// The default folder of made screensavers: DataHome + "/zelvoscreen".
[[nodiscard]] std::string DefaultScreensaverFolder(const MakerEnvironment& environment);
