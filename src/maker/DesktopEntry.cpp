/*
 * Builds, checks and writes the desktop entry that lists a made screensaver. DesktopEntryText
 * assembles the entry, and its Exec value comes from DesktopExecValue: the program through
 * CommandWord, every "%" doubled, " -root" appended, then the string escapes.
 * CheckDesktopEntryFree looks for that exact Exec line in an existing file, so it must build the
 * value the same way the entry is written. WriteDesktopEntry makes the missing folders and then
 * replaces the file's contents.
 */
#include "DesktopEntry.h"

#include "CommandWord.h"
#include "FileSystem.h"
#include "MakerError.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace {

constexpr std::string_view kExecKey = "Exec=";

// The Exec key gives "%" a meaning of its own (field codes); "%%" is a plain one.
[[nodiscard]] std::string WithPercentDoubled(std::string_view text) {
    std::string doubled;
    for (const char c : text) {
        doubled += c;
        // Each "%" is followed by a second one, so "50%" becomes "50%%".
        if (c == '%') doubled += '%';
    }
    return doubled;
}

// Compares whole lines only. One trailing "\r" is stripped from each line, so a file with CRLF
// line ends still matches.
[[nodiscard]] bool HoldsLine(std::string_view text, std::string_view line) {
    std::size_t start = 0;
    // Because the loop runs while start <= size, a text ending in "\n" also tests the empty line
    // after it. The break on a missing "\n" ends the loop after the last line.
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        std::string_view current = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (current.ends_with('\r')) current.remove_suffix(1);
        if (current == line) return true;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string DesktopEntryPath(std::string_view dataHome, std::string_view name) {
    return std::string(dataHome) + "/applications/screensavers/" + std::string(name) + ".desktop";
}

std::string DesktopStringValue(std::string_view text) {
    std::string value;
    for (const char c : text) {
        switch (c) {
            case '\\': value += "\\\\"; break;
            case '\n': value += "\\n"; break;
            case '\t': value += "\\t"; break;
            case '\r': value += "\\r"; break;
            // Only a blank that would open the value becomes "\s". For example, " a b" becomes
            // "\sa b". The test looks at the output built so far, so a value starting with a
            // backslash keeps its later blanks plain.
            case ' ': value += value.empty() ? "\\s" : " "; break;
            default: value += c;
        }
    }
    return value;
}

std::string DesktopExecValue(std::string_view program) {
    // The string escapes run last, so any backslash produced by the earlier steps is written
    // doubled.
    return DesktopStringValue(WithPercentDoubled(CommandWord(program)) + " -root");
}

std::string DesktopEntryText(std::string_view title, std::string_view program) {
    // TryExec gets the path with the string escapes only, with no "%" doubling. The Exec line is
    // built from kExecKey and DesktopExecValue, the same pieces CheckDesktopEntryFree searches
    // for.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" + DesktopStringValue(title) + "\n"
           "Comment=A slideshow of your own pictures, made by zelvoscreen-new\n"
           "TryExec=" + DesktopStringValue(program) + "\n" +
           std::string(kExecKey) + DesktopExecValue(program) + "\n"
           "StartupNotify=false\n"
           "Terminal=false\n"
           "Categories=Screensaver;\n"
           "OnlyShowIn=MATE;XFCE;\n";
}

void CheckDesktopEntryFree(const std::string& path, std::string_view program) {
    struct stat st {};
    // Any lstat failure, such as a missing file, counts as free. lstat also counts a dangling
    // symlink as existing.
    if (::lstat(path.c_str(), &st) != 0) return;
    const auto text = ReadFileBytes(path);
    // The file is refused when it can't be read or when it holds no Exec line exactly equal to
    // this program's. Only an earlier entry for the same program may be replaced.
    if (text && HoldsLine(*text, std::string(kExecKey) + DesktopExecValue(program))) return;
    throw Refusal(Shown(path) + " already exists for another program; remove it or choose another NAME");
}

void WriteDesktopEntry(const std::string& path, std::string_view title, std::string_view program) {
    std::error_code error;
    // An existing folder is not an error. Failures arrive through the error_code rather than as an
    // exception.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (error) throw Failure("cannot make the folder of " + Shown(path) + ": " + error.message());
    if (!ReplaceFileContents(path, DesktopEntryText(title, program)))
        throw Failure("cannot write " + Shown(path) + ": " + std::strerror(errno));
}
