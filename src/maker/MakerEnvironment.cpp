/*
 * Finds the user's home and data folders and the runtime executable. Any of these that can't be
 * found is left as an empty string, and callers test for empty. RuntimeBeside resolves symlinks on
 * both the program and the runtime.
 */
#include "MakerEnvironment.h"

#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

[[nodiscard]] std::string RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    // A path that doesn't exist, or can't be resolved, gives an empty string.
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

[[nodiscard]] std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    // A HOME that is not absolute is ignored, and the password database is used instead.
    if (home != nullptr && *home == '/') return home;
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr && user->pw_dir != nullptr && *user->pw_dir == '/' ? user->pw_dir : "";
}

}  // namespace

MakerEnvironment EnvironmentOfThisProcess() {
    MakerEnvironment environment;
    environment.Home = HomeFolder();
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome == '/') {
        // Trailing slashes are trimmed, but "/" alone is kept; "/x//" becomes "/x".
        environment.DataHome = dataHome;
        while (environment.DataHome.size() > 1 && environment.DataHome.back() == '/') environment.DataHome.pop_back();
    } else if (!environment.Home.empty()) {
        environment.DataHome = environment.Home + "/.local/share";
    }
    // /proc/self/exe is the Linux link to this process's executable.
    environment.Runtime = RuntimeBeside("/proc/self/exe");
    return environment;
}

std::string RuntimeBeside(const std::string& program) {
    const std::string real = RealPath(program);
    const auto slash = real.rfind('/');
    if (slash == std::string::npos) return {};
    // For example, the real path "/opt/z/bin/zelvoscreen-new" gives "/opt/z/bin/zelvoscreen".
    const std::string runtime = RealPath(real.substr(0, slash + 1) + kRuntimeName);
    // A runtime that exists but can't be executed counts as not found.
    return !runtime.empty() && ::access(runtime.c_str(), X_OK) == 0 ? runtime : std::string();
}

std::string DefaultScreensaverFolder(const MakerEnvironment& environment) {
    return environment.DataHome.empty() ? std::string() : environment.DataHome + "/zelvoscreen";
}
