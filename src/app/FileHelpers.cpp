#include "FileHelpers.h"

#include "FileBytes.h"
#include "TextCase.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string programArgument0;

constexpr std::string_view kNameSeparators = "/\\:";

// Matches name against a mask of "*" and "?" ignoring ASCII letter case, with backtracking on
// the last "*" only, which is enough for a linear-time match.
[[nodiscard]] bool MatchesMask(std::string_view name, std::string_view mask) {
    if (mask == "*.*" || mask == "*") return true;
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t starMask = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() &&
                   (mask[m] == '?' || AsciiLower(mask[m]) == AsciiLower(name[n]))) {
            ++n;
            ++m;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

// path when absolute, else the current folder joined with it (without leading "./").
// Links are not resolved: the name the program was started under must survive.
[[nodiscard]] std::string Absolute(std::string_view path) {
    if (!path.empty() && path.front() == '/') return std::string(path);
    while (path.starts_with("./")) path.remove_prefix(2);
    char buffer[PATH_MAX];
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
        if (folder.empty()) folder = ".";
        std::string candidate;
        candidate.append(folder).append("/").append(name);
        if (IsExecutableFile(candidate)) return Absolute(candidate);
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return {};
}

}  // namespace

void ListFiles(std::string_view folder, std::string_view mask, std::vector<std::string>& list) {
    list.clear();
    if (folder.empty()) return;
    const std::string path = WithFolderSeparator(folder);
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (!MatchesMask(name, mask)) continue;
        struct stat st {};
        // A link to a folder is a folder; a broken link is no file either.
        if (::stat((path + std::string(name)).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        list.emplace_back(name);
    }
    ::closedir(dir);
}

int PosText(std::string_view subText, std::string_view text) {
    if (subText.empty() || text.empty()) return 0;
    const auto position = AsciiLowerCase(text).find(AsciiLowerCase(subText));
    return position == std::string::npos ? 0 : static_cast<int>(position) + 1;
}

std::string RemoveChars(std::string_view text, std::string_view charSet) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (charSet.find(c) == std::string_view::npos) result.push_back(c);
    }
    return result;
}

std::string ExtractFileName(std::string_view path) {
    const auto separator = path.find_last_of(kNameSeparators);
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string NameWithoutExt(std::string_view path) {
    const std::string fileName = ExtractFileName(path);
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos ||
        path.find_first_of(kNameSeparators, dot) != std::string_view::npos) {
        return fileName;
    }
    const std::string_view extension = path.substr(dot);
    const auto position = fileName.find(extension);
    return position == std::string::npos ? fileName : fileName.substr(0, position);
}

void SetProgramArgument0(std::string argument0) { programArgument0 = std::move(argument0); }

std::string GetExePath() {
    if (!programArgument0.empty()) {
        if (programArgument0.find('/') != std::string::npos) return Absolute(programArgument0);
        if (std::string found = FindOnPath(programArgument0); !found.empty()) return found;
    }
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return {};
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string GetExeFolder() {
    const std::string path = GetExePath();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string("/") : path.substr(0, slash + 1);
}

std::string ReadTextFile(const std::string& fileName) {
    const auto bytes = ReadFileBytes(fileName);
    if (!bytes) return {};
    const std::string& raw = *bytes;
    std::string text;
    text.reserve(raw.size() + raw.size() / 16 + 2);
    std::size_t pos = 0;
    while (pos < raw.size()) {
        const auto end = raw.find_first_of("\r\n", pos);
        if (end == std::string::npos) {
            text.append(raw, pos, std::string::npos);
            text += "\r\n";
            break;
        }
        text.append(raw, pos, end - pos);
        text += "\r\n";
        pos = end + ((raw[end] == '\r' && end + 1 < raw.size() && raw[end + 1] == '\n') ? 2 : 1);
    }
    return text;
}

std::string ShellDisplayName(std::string_view path) { return std::string(path); }

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(std::string_view path) {
    if (path.empty()) return false;
    const std::string folder = WithFolderSeparator(path);
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool EndsWithFolderSeparator(std::string_view text) {
    return !text.empty() && (text.back() == '/' || text.back() == '\\');
}

std::string WithFolderSeparator(std::string_view folder) {
    std::string result(folder);
    if (!result.empty() && result.back() == '\\') {
        result.back() = '/';
    } else if (result.empty() || result.back() != '/') {
        result.push_back('/');
    }
    return result;
}
