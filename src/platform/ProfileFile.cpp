/*
 * Keeps an INI file as a vector of parsed lines that still hold their original bytes and line
 * ends, so Text() rebuilds the file with only the written lines changed. Open size-checks and
 * reads the file, Parse splits it into Line records, and Reindex links each line to its section
 * header and rebuilds firstEntry_, through which every key lookup goes. Writes edit lines_ in
 * place and rerun Reindex after an insertion. Flush hands Text() to ReplaceFileContents only while
 * modified_ is set.
 */
#include "ProfileFile.h"

#include "FileSystem.h"
#include "IntegerText.h"
#include "TextCase.h"

#include <algorithm>
#include <utility>

namespace {

// Skipped only on the first line during parsing; line.text keeps it, so a rewritten file keeps the
// mark.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

[[nodiscard]] std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    // Only spaces and tabs are trimmed: " a b\t" gives "a b", and a view of blanks only gives an
    // empty one.
    return text.substr(first, last - first + 1);
}

[[nodiscard]] std::string_view DropQuotes(std::string_view value) {
    // Both ends must hold the same quote character; a lone quote, or two different ones, stays as
    // it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

[[nodiscard]] std::string CutValue(std::string_view value) {
    // Cuts by chars: a 3000-byte value reads as its first 2047.
    return std::string(value.substr(0, ProfileFile::kMaxValueLength));
}

}  // namespace

ProfileFile::ProfileFile(std::string fileName) { Open(std::move(fileName)); }

// All state is reset first, so a missing or unreadable file leaves an open, empty profile whose
// Flush can create the file.
void ProfileFile::Open(std::string fileName) {
    fileName_ = std::move(fileName);
    isOpen_ = true;
    modified_ = false;
    tooLarge_ = false;
    lines_.clear();
    firstEntry_.clear();
    // Checked before reading, so a huge file is never loaded; a missing file has no size and falls
    // through to the read, which gives nothing.
    if (const auto size = RegularFileSize(fileName_); size && *size > kMaxFileBytes) {
        tooLarge_ = true;
        return;
    }
    const auto text = ReadFileBytes(fileName_);
    if (!text) return;
    // The file may have grown since stat; the line count bounds the memory of short lines.
    const std::size_t lineBreaks = static_cast<std::size_t>(std::count(text->begin(), text->end(), '\n')) +
                                   static_cast<std::size_t>(std::count(text->begin(), text->end(), '\r'));
    if (text->size() > kMaxFileBytes || lineBreaks > kMaxLines) {
        tooLarge_ = true;
        return;
    }
    // A "\r\n" counts twice here, so this may over-reserve; the +1 covers a last line without an
    // ending.
    lines_.reserve(lineBreaks + 1);
    Parse(*text);
}

void ProfileFile::Close() {
    fileName_.clear();
    isOpen_ = false;
    modified_ = false;
    tooLarge_ = false;
    lines_.clear();
    firstEntry_.clear();
}

void ProfileFile::Parse(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto end = text.find_first_of("\r\n", pos);
        Line line;
        if (end == std::string_view::npos) {
            line = ParseLine(text.substr(pos), lines_.empty());
            pos = text.size();
        } else {
            line = ParseLine(text.substr(pos, end - pos), lines_.empty());
            // A CR directly followed by LF is one ending, and any other CR or LF ends a line
            // alone: "a\r\n\rb" gives "a", "" and "b". Text that ends in a break adds no empty
            // last line.
            const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
            line.ending = std::string(text.substr(end, crlf ? 2 : 1));
            pos = end + line.ending.size();
        }
        lines_.push_back(std::move(line));
    }
    Reindex();
}

ProfileFile::Line ProfileFile::ParseLine(std::string_view text, bool firstLine) {
    Line line;
    line.text = std::string(text);
    std::string_view content = text;
    if (firstLine && content.starts_with(kUtf8Bom)) content.remove_prefix(kUtf8Bom.size());
    const std::string_view trimmed = TrimBlanks(content);
    if (trimmed.empty()) {
        line.kind = LineKind::Blank;
    } else if (trimmed.front() == ';') {
        line.kind = LineKind::Comment;
    } else if (trimmed.front() == '[') {
        line.kind = LineKind::Section;
        const auto close = trimmed.find(']');
        // The name runs from after "[" up to "]" (close - 1 chars), or to the line's end when
        // there is no "]". Text after "]" is ignored, so "[ Main ] x" names Main.
        line.name = std::string(TrimBlanks(trimmed.substr(1, close == std::string_view::npos
                                                                 ? std::string_view::npos
                                                                 : close - 1)));
    } else {
        const auto equals = trimmed.find('=');
        const std::string_view name =
            TrimBlanks(equals == std::string_view::npos ? trimmed : trimmed.substr(0, equals));
        // A line such as "=x" has no name, so it is neither indexed nor listed as a key.
        if (name.empty()) {
            line.kind = LineKind::Other;
        } else {
            line.kind = LineKind::Entry;
            line.name = std::string(name);
            if (equals != std::string_view::npos) {
                line.hasValue = true;
                // Trimmed before the quotes are dropped, so blanks inside the quotes stay.
                line.value = std::string(DropQuotes(TrimBlanks(trimmed.substr(equals + 1))));
            }
        }
    }
    return line;
}

namespace {

[[nodiscard]] std::string EntryIndexKey(std::string_view section, std::string_view key) {
    std::string indexKey = AsciiLowerCase(section);
    indexKey += '\n';  // no name holds a line break
    indexKey += AsciiLowerCase(key);
    return indexKey;
}

}  // namespace

void ProfileFile::Reindex() {
    firstEntry_.clear();
    int header = -1;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        if (line.kind == LineKind::Section) header = static_cast<int>(i);
        line.header = header;
        if (line.kind == LineKind::Entry && header >= 0) {
            // emplace keeps an existing key, so the first of duplicate keys wins, across repeated
            // sections too. Entries above every section are never indexed and read as missing.
            firstEntry_.emplace(
                EntryIndexKey(lines_[static_cast<std::size_t>(header)].name, line.name), i);
        }
    }
}

bool ProfileFile::InSection(const Line& line, std::string_view section) const {
    return line.header >= 0 &&
           EqualsIgnoringCase(lines_[static_cast<std::size_t>(line.header)].name, section);
}

int ProfileFile::FindEntry(std::string_view section, std::string_view key) const {
    const auto found = firstEntry_.find(EntryIndexKey(section, key));
    return found == firstEntry_.end() ? -1 : static_cast<int>(found->second);
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    const int index = FindEntry(section, key);
    // A key without "=" reads as the default, just as a missing one does.
    if (index < 0 || !lines_[static_cast<std::size_t>(index)].hasValue) {
        return CutValue(defaultValue);
    }
    return CutValue(lines_[static_cast<std::size_t>(index)].value);
}

std::int32_t ProfileFile::ReadInteger(std::string_view section, std::string_view key,
                                      std::int32_t defaultValue) const {
    const int index = FindEntry(section, key);
    if (index < 0 || !lines_[static_cast<std::size_t>(index)].hasValue) return defaultValue;
    // Cut before parsing, as ReadString does; text that is no number yields defaultValue.
    return ParseProfileInteger(CutValue(lines_[static_cast<std::size_t>(index)].value))
        .value_or(defaultValue);
}

bool ProfileFile::ReadBool(std::string_view section, std::string_view key,
                           bool defaultValue) const {
    // Values such as "2" or "-1" read as true; a value that is no number reads as the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::vector<std::string> ProfileFile::ReadSectionKeys(std::string_view section) const {
    std::vector<std::string> names;
    // One place of the buffer is kept for the terminator of the whole list.
    std::size_t room = kKeyNameBufferSize - 1;
    for (const Line& line : lines_) {
        if (line.kind != LineKind::Entry || !InSection(line, section)) continue;
        const std::size_t need = line.name.size() + 1;
        if (need <= room) {
            names.push_back(line.name);
            room -= need;
            continue;
        }
        // A name that does not fit whole keeps room - 1 chars plus its terminator, and listing
        // then stops: with room 5, "abcdefg" gives "abcd".
        if (room >= 2) names.push_back(line.name.substr(0, room - 1));
        break;
    }
    return names;
}

std::vector<std::string> ProfileFile::ReadSectionNames() const {
    std::vector<std::string> names;
    for (const Line& line : lines_) {
        if (line.kind != LineKind::Section) continue;
        bool seen = false;
        // Compared ignoring case, so the first spelling of a repeated section is the one listed.
        for (const auto& name : names) seen = seen || EqualsIgnoringCase(name, line.name);
        if (!seen) names.push_back(line.name);
    }
    return names;
}

bool ProfileFile::SectionExists(std::string_view section) const {
    for (const Line& line : lines_) {
        if (line.kind == LineKind::Section && EqualsIgnoringCase(line.name, section)) return true;
    }
    return false;
}

bool ProfileFile::KeyExists(std::string_view section, std::string_view key) const {
    return FindEntry(section, key) >= 0;
}

// New lines copy the file's first line ending; a file with none gets "\n".
std::string ProfileFile::PreferredLineEnding() const {
    for (const Line& line : lines_) {
        if (!line.ending.empty()) return line.ending;
    }
    return "\n";
}

void ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
    std::string clean(value);
    for (char& c : clean) {
        if (c == '\r' || c == '\n') c = ' ';
    }

    const int existing = FindEntry(section, key);
    if (existing >= 0) {
        Line& line = lines_[static_cast<std::size_t>(existing)];
        // Parsed like a file line, so the comparison sees what a read would return; a quoted value
        // that equals the stored one inside its quotes changes nothing. A rewrite keeps the stored
        // key spelling and drops the line's old spacing; a key without "=" is always rewritten.
        const Line rewritten = ParseLine(line.name + "=" + clean, false);
        if (line.hasValue && line.value == rewritten.value) return;
        line.text = rewritten.text;
        line.hasValue = true;
        line.value = rewritten.value;
        modified_ = true;
        return;
    }

    const std::string ending = PreferredLineEnding();
    // A new line spells the key as the caller passed it.
    Line entry = ParseLine(std::string(key) + "=" + clean, false);
    entry.ending = ending;

    // After the last non-blank line of the section's first part, so that a blank line that
    // separates it from the next section stays in place.
    std::size_t insertAt = lines_.size();
    bool found = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (!found) {
            if (line.kind == LineKind::Section && EqualsIgnoringCase(line.name, section)) {
                // Only the first part of a repeated section receives new keys; a section without
                // entries gets the key right after its header.
                found = true;
                insertAt = i + 1;
            }
            continue;
        }
        if (line.kind == LineKind::Section) break;
        if (line.kind != LineKind::Blank) insertAt = i + 1;
    }

    if (!found) {
        // A last line without an ending gets one, so the new header starts a line of its own.
        if (!lines_.empty() && lines_.back().ending.empty()) lines_.back().ending = ending;
        // One blank line separates the new section, unless the file is empty or already ends in a
        // blank line.
        if (!lines_.empty() && lines_.back().kind != LineKind::Blank) {
            Line blank;
            blank.kind = LineKind::Blank;
            blank.ending = ending;
            lines_.push_back(std::move(blank));
        }
        std::string headerText;
        headerText.reserve(section.size() + 2);
        headerText.append("[").append(section).append("]");
        Line header = ParseLine(headerText, lines_.empty());
        header.ending = ending;
        lines_.push_back(std::move(header));
        insertAt = lines_.size();
    } else if (lines_[insertAt - 1].ending.empty()) {
        lines_[insertAt - 1].ending = ending;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(entry));
    // Indices after insertAt shift, so the header links and firstEntry_ are rebuilt.
    Reindex();
    modified_ = true;
}

void ProfileFile::WriteInteger(std::string_view section, std::string_view key,
                               std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void ProfileFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

std::string ProfileFile::Text() const {
    std::string text;
    for (const Line& line : lines_) {
        // Unwritten lines come back byte for byte, each with its own ending.
        text += line.text;
        text += line.ending;
    }
    return text;
}

bool ProfileFile::Flush() {
    // A file too large to read is never overwritten, since lines_ holds none of its content.
    if (!isOpen_ || tooLarge_) return false;
    if (!modified_) return true;
    // On failure modified_ stays set, so the next Flush tries again.
    if (!ReplaceFileContents(fileName_, Text())) return false;
    modified_ = false;
    return true;
}
