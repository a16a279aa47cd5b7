// Paths on Linux: "/" separates folders, and the executable is found through argument 0.
#include "SystemPaths.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

const char* const kBuilderProFallbackFolder = "/usr/share/zelvo/Screensaver Pro/";
const char* const kBuilderFallbackFolder = "/usr/share/zelvo/Screensaver/";

namespace {

// Empty until SetProgramArgument0. While it is empty, GetExePath uses /proc/self/exe.
std::string programArgument0;

// path when absolute, else the current folder joined with it (without leading "./").
// Links are not resolved: the name the program was started under must survive.
[[nodiscard]] std::string Absolute(std::string_view path) {
    if (!path.empty() && path.front() == '/') return std::string(path);
    while (path.starts_with("./")) path.remove_prefix(2);
    char buffer[PATH_MAX];
    // When getcwd fails the result starts empty, so the path is rooted at "/": "bin/x" becomes
    // "/bin/x".
    std::string result = ::getcwd(buffer, sizeof buffer) == nullptr ? "" : buffer;
    if (result != "/") result += '/';
    result += path;
    return result;
}

[[nodiscard]] bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The program found the way a shell finds a bare command name.
[[nodiscard]] std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return {};
    std::string_view folders = path;
    while (true) {
        const auto colon = folders.find(':');
        std::string_view folder = folders.substr(0, colon);
        // An empty PATH entry stands for the current folder, as in the shell: "/bin::" tries
        // "/bin", then "." twice.
        if (folder.empty()) folder = ".";
        std::string candidate;
        candidate.append(folder).append("/").append(name);
        // A relative PATH entry gives a relative candidate, hence Absolute.
        if (IsExecutableFile(candidate)) return Absolute(candidate);
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return {};
}

}  // namespace

char FolderSeparator() { return '/'; }

void SetProgramArgument0(std::string argument0) { programArgument0 = std::move(argument0); }

std::string GetExePath() {
    if (!programArgument0.empty()) {
        // Any slash means a path from the current folder, not a PATH lookup, as the shell treats
        // "./x" or "sub/x".
        if (programArgument0.find('/') != std::string::npos) return Absolute(programArgument0);
        if (std::string found = FindOnPath(programArgument0); !found.empty()) return found;
    }
    char buffer[PATH_MAX];
    // readlink adds no terminator, so the length it returns sizes the text. A failure gives empty
    // text.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return {};
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string ShellDisplayName(std::string_view path) { return std::string(path); }

std::vector<std::string> TemporaryFolders() {
    std::vector<std::string> folders;
    // Both callers pass only texts starting with "/", so back() is never taken of an empty text.
    const auto withSlash = [](std::string folder) { return folder.back() == '/' ? folder : folder + '/'; };
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/')
        folders.push_back(withSlash(runtime));
    const char* tmp = std::getenv("TMPDIR");
    // This entry is always added, so the list holds one or two folders. A relative TMPDIR is
    // ignored.
    folders.push_back(tmp != nullptr && tmp[0] == '/' ? withSlash(tmp) : std::string("/tmp/"));
    return folders;
}
