#pragma once
// A profile (INI) file with the reading and writing conventions of the Windows profile API,
// which the settings files of the building tool are written for:
//  - "[name]" opens a section; "key=value" inside a section gives a value. The first "="
//    splits, so a key never holds "="; a line without "=" is a key without a value (it is
//    listed among the section's keys and reads as the default).
//  - Section and key names are matched ignoring ASCII letter case; a section that occurs twice
//    is one section made of both parts, and the first of duplicate keys wins.
//  - Blanks (spaces, tabs) around names and values are trimmed; one pair of matching quotes
//    ('...' or "...") around a value is dropped; lines whose first non-blank is ";" are
//    comments; lines before the first section belong to no section.
//  - A value reads as at most kMaxValueLength characters; the key names of a section are read
//    through a buffer of kKeyNameBufferSize characters (see ReadSectionKeys).
//
// The file is read when it is opened; a missing or unreadable file reads as an empty one and
// opening never creates it. Writes change the text in memory, touching only the line of the
// written key (or adding one); every other byte of the file, comments, unknown keys and line
// ends included, stays as it was. Flush writes the whole text to a fresh temporary file in the
// same folder and renames it over the target, so the file on disk is always either the old or
// the new version. A temporary file left by a save that was killed is removed by the next save.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ProfileFile {
public:
    // Longest value ReadString returns, in characters (a 2048-character buffer with its
    // terminating character).
    static constexpr std::size_t kMaxValueLength = 2047;
    // Size of the buffer that ReadSectionKeys fills: every name takes its length plus one
    // terminating character, and the list itself ends with one more.
    static constexpr std::size_t kKeyNameBufferSize = 16384;

    // A file larger than this many bytes, or of more than kMaxLines lines, is not read: it
    // reads as an empty file and is never written, so that the file stays as it was while
    // the program runs with its defaults. Memory stays bounded by a few hundred megabytes.
    static constexpr std::size_t kMaxFileBytes = std::size_t(64) << 20;
    static constexpr std::size_t kMaxLines = std::size_t(1) << 20;

    // A closed profile: reads as an empty file; writes are kept in memory and Flush fails.
    ProfileFile() = default;
    explicit ProfileFile(std::string fileName);

    // Opens on fileName, reading the file if it exists; drops what was open before.
    void Open(std::string fileName);
    void Close();
    [[nodiscard]] bool IsOpen() const { return isOpen_; }
    [[nodiscard]] const std::string& FileName() const { return fileName_; }
    // Whether the open file was too large to read (see kMaxFileBytes); Flush then fails.
    [[nodiscard]] bool TooLarge() const { return tooLarge_; }

    // The value of key in section, or defaultValue when the section or the key is missing
    // or the key has no "=". A present key with an empty value reads as "".
    [[nodiscard]] std::string ReadString(std::string_view section, std::string_view key,
                                         std::string_view defaultValue) const;
    // The value read as an integer (decimal, "$" or "0x" hexadecimal); defaultValue when the
    // key is missing or its value is no number.
    [[nodiscard]] std::int32_t ReadInteger(std::string_view section, std::string_view key,
                                           std::int32_t defaultValue) const;
    // An integer read with default 1 or 0; any non-zero number is true.
    [[nodiscard]] bool ReadBool(std::string_view section, std::string_view key,
                                bool defaultValue) const;

    // The names of the section's keys in file order, duplicates included, comments and empty
    // names left out. As through a buffer of kKeyNameBufferSize characters: names that do not
    // fit are not listed, and the last one that fits in part is cut short.
    [[nodiscard]] std::vector<std::string> ReadSectionKeys(std::string_view section) const;
    // The names of all sections in file order, each once.
    [[nodiscard]] std::vector<std::string> ReadSectionNames() const;
    [[nodiscard]] bool SectionExists(std::string_view section) const;
    // Whether the section lists the key (compared ignoring letter case), with or without "=".
    [[nodiscard]] bool KeyExists(std::string_view section, std::string_view key) const;

    // Sets key in section to value: the first line of that key gets the new value (unchanged
    // when the value already reads back the same), else a line is added after the section's
    // last entry, else the section is added at the end of the file. Line breaks inside value
    // become blanks, since they would start new lines of the file.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // Writes in signed decimal.
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    // Writes "1" or "0".
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // Whether writes have changed the text since it was read or last flushed.
    [[nodiscard]] bool IsModified() const { return modified_; }
    // Writes the text to disk when it was changed: temporary file beside the target (fresh name,
    // exclusive create), fsync, rename over the target, keeping the target's permission bits.
    // On any failure the old file stays as it was, the changes stay in memory and the result is
    // false; so also for a file that was too large to read. True when nothing needed writing.
    bool Flush();

    // The whole text as it would be written.
    [[nodiscard]] std::string Text() const;

private:
    enum class LineKind { Blank, Comment, Section, Entry, Other };
    struct Line {
        std::string text;    // the line without its line end, bytes as in the file
        std::string ending;  // "\r\n", "\n", "\r" or "" (last line without a line end)
        LineKind kind = LineKind::Other;
        std::string name;    // section name or key name, trimmed
        bool hasValue = false;
        std::string value;   // trimmed, quotes dropped, not yet cut to kMaxValueLength
        int header = -1;     // line index of the section header above, -1 before any
    };

    void Parse(std::string_view text);
    [[nodiscard]] static Line ParseLine(std::string_view text, bool firstLine);
    void Reindex();
    [[nodiscard]] bool InSection(const Line& line, std::string_view section) const;
    [[nodiscard]] int FindEntry(std::string_view section, std::string_view key) const;
    [[nodiscard]] std::string PreferredLineEnding() const;

    std::string fileName_;
    bool isOpen_ = false;
    bool modified_ = false;
    bool tooLarge_ = false;
    std::vector<Line> lines_;
    // Lower-case "section\nkey" to the line of its first entry: a list section of thousands of
    // entries is read key by key, which must not cost a scan of the file each.
    std::unordered_map<std::string, std::size_t> firstEntry_;
};
