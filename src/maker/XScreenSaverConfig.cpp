#include "XScreenSaverConfig.h"

#include "CommandWord.h"
#include "FileSystem.h"
#include "MakerError.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr std::string_view kResource = "programs";
constexpr std::string_view kBlanks = " \t";

struct Line {
    std::string_view text;    // without its line end
    std::string_view ending;  // "\n", "\r\n" or "" (the last line without one)
};

[[nodiscard]] std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back({text, {}});
            break;
        }
        const std::size_t textEnd = end > 0 && text[end - 1] == '\r' ? end - 1 : end;
        lines.push_back({text.substr(0, textEnd), text.substr(textEnd, end + 1 - textEnd)});
        text.remove_prefix(end + 1);
    }
    return lines;
}

// An odd number of final backslashes joins the next line to this one.
[[nodiscard]] bool Continues(std::string_view line) {
    std::size_t count = 0;
    while (count < line.size() && line[line.size() - 1 - count] == '\\') ++count;
    return count % 2 == 1;
}

[[nodiscard]] std::string_view TrimmedLeft(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// Where the value starts after "programs:" ("*programs:" and "xscreensaver.programs:" are the
// same resource), or npos when the line starts another resource or is a comment.
[[nodiscard]] std::size_t ProgramsValueStart(std::string_view line) {
    const std::string_view content = TrimmedLeft(line);
    if (content.empty() || content.front() == '!' || content.front() == '#') return std::string_view::npos;
    const auto colon = content.find(':');
    if (colon == std::string_view::npos) return std::string_view::npos;
    std::string_view key = content.substr(0, colon);
    key = key.substr(0, key.find_last_not_of(kBlanks) + 1);
    if (!key.ends_with(kResource)) return std::string_view::npos;
    if (key.size() > kResource.size() && key[key.size() - kResource.size() - 1] != '.' &&
        key[key.size() - kResource.size() - 1] != '*') {
        return std::string_view::npos;
    }
    return line.size() - content.size() + colon + 1;
}

// Whether the line runs the command word: it stands between blanks (or a line's ends, or the
// continuation backslash).
[[nodiscard]] bool RunsWord(std::string_view line, std::string_view word) {
    for (auto at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1)) {
        const bool startsWord = at == 0 || kBlanks.find(line[at - 1]) != std::string_view::npos;
        const std::size_t after = at + word.size();
        const bool endsWord = after == line.size() || kBlanks.find(line[after]) != std::string_view::npos ||
                              line[after] == '\\';
        if (startsWord && endsWord) return true;
    }
    return false;
}

}  // namespace

std::string XScreenSaverProgramLine(std::string_view title, std::string_view program) {
    std::string line = "\"";
    line.append(title).append("\"  ").append(CommandWord(program)).append(" -root \\n\\");
    return line;
}

std::optional<std::string> WithXScreenSaverProgram(std::string_view text, std::string_view title,
                                                   std::string_view program) {
    const std::vector<Line> lines = SplitLines(text);
    const std::string word = CommandWord(program);

    // The last "programs:" resource counts, as a later value of a resource replaces an earlier one.
    std::optional<std::size_t> header;
    bool listed = false;
    bool inPrograms = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool logicalStart = i == 0 || !Continues(lines[i - 1].text);
        if (logicalStart) {
            inPrograms = ProgramsValueStart(lines[i].text) != std::string_view::npos;
            if (inPrograms) {
                header = i;
                listed = false;
            }
        }
        if (inPrograms && RunsWord(lines[i].text, word)) listed = true;
    }
    if (listed) return std::nullopt;

    const std::string programLine = XScreenSaverProgramLine(title, program);
    std::string result;
    if (!header) {
        result = std::string(text);
        const std::string_view ending = lines.empty() || lines.front().ending.empty() ? "\n" : lines.front().ending;
        if (!result.empty() && lines.back().ending.empty()) result += ending;
        // A blank line first, so that a last line ending in a backslash cannot take the resource in.
        if (!result.empty()) result += ending;
        result += "programs:\t\\" + std::string(ending) + programLine + std::string(ending) + std::string(ending);
        return result;
    }

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (i != *header) {
            result.append(line.text).append(line.ending);
            continue;
        }
        const std::string_view ending = line.ending.empty() ? std::string_view("\n") : line.ending;
        const std::size_t valueStart = ProgramsValueStart(line.text);
        const std::string_view rest = line.text.substr(valueStart);
        if (TrimmedLeft(rest) == "\\") {
            // The usual form: the programs start on the next line.
            result.append(line.text).append(ending);
            result.append(programLine).append(line.ending);
            continue;
        }
        // The value starts on the header line, or is empty: the header gets a line of its own,
        // and the rest of it follows the new program (an empty rest ends the resource).
        result.append(line.text.substr(0, valueStart)).append("\t\\").append(ending);
        result.append(programLine).append(ending);
        result.append(rest).append(line.ending);
    }
    return result;
}

void CheckXScreenSaverFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return;
        throw Refusal(Shown(path) + ": " + std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) throw Refusal(Shown(path) + " is not a file");
    if (!ReadFileBytes(path)) throw Refusal(Shown(path) + ": cannot be read");
}

bool AddToXScreenSaver(const std::string& path, std::string_view title, std::string_view program) {
    std::string text;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        const auto bytes = ReadFileBytes(path);
        if (!bytes) throw Failure("cannot read " + Shown(path));
        text = *bytes;
    }
    const std::optional<std::string> updated = WithXScreenSaverProgram(text, title, program);
    if (!updated) return false;
    if (!ReplaceFileContents(path, *updated)) throw Failure("cannot write " + Shown(path) + ": " + std::strerror(errno));
    return true;
}
