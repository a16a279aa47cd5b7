/*
 * Path and text helpers built on FileSystem.h: ListFiles and GetExeFolder ask the system, and the
 * rest work on strings alone. ExtractFileName and NameWithoutExt cut at any of "/", "\" and ":".
 * WithFolderSeparator makes a folder end in FolderSeparator(), so ListFiles can hand
 * FindFilesByMask a folder that already ends in its separator.
 */
#include "FileHelpers.h"

#include "FileSystem.h"
#include "TextCase.h"

namespace {

constexpr std::string_view kNameSeparators = "/\\:";

}  // namespace

void ListFiles(std::string_view folder, std::string_view mask, std::vector<std::string>& list) {
    list.clear();
    // An empty folder leaves the list empty; without this return, WithFolderSeparator would turn
    // it into the root folder and search there.
    if (folder.empty()) return;
    list = FindFilesByMask(WithFolderSeparator(folder), mask);
}

int PosText(std::string_view subText, std::string_view text) {
    if (subText.empty() || text.empty()) return 0;
    // Both texts are lowered the same way, so the index found carries over to the original text;
    // npos becomes 0 and index 0 becomes 1.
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
    // The dot is searched in the whole path; a separator after it, as in "a.d/x", means it belongs
    // to a folder, and the file name is kept whole.
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos ||
        path.find_first_of(kNameSeparators, dot) != std::string_view::npos) {
        return fileName;
    }
    const std::string_view extension = path.substr(dot);
    const auto position = fileName.find(extension);
    return position == std::string::npos ? fileName : fileName.substr(0, position);
}

std::string GetExeFolder() {
    const std::string path = GetExePath();
    const auto separator = path.rfind(FolderSeparator());
    // A path without any separator gives the separator alone.
    return separator == std::string::npos ? std::string(1, FolderSeparator()) : path.substr(0, separator + 1);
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
        // CR LF is skipped as one line end and a lone CR or LF as one each, so "a\r\rb" keeps an
        // empty line and "a\nb" gives "a\r\nb\r\n".
        pos = end + ((raw[end] == '\r' && end + 1 < raw.size() && raw[end + 1] == '\n') ? 2 : 1);
    }
    return text;
}

bool EndsWithFolderSeparator(std::string_view text) {
    return !text.empty() && (text.back() == '/' || text.back() == '\\');
}

std::string WithFolderSeparator(std::string_view folder) {
    std::string result(folder);
    if (EndsWithFolderSeparator(result)) {
        // A final "\" or "/" is replaced rather than followed by a second separator.
        result.back() = FolderSeparator();
    } else {
        result.push_back(FolderSeparator());
    }
    return result;
}
