#pragma once
// Why the maker stops: a refusal (bad arguments, a target that exists, a folder without
// pictures) is found before anything is written; a failure (a full disk, a folder that cannot
// be made) happens while writing, and what was written so far is taken away again.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

// Exit statuses of zelvoscreen-new.
inline constexpr int kMakerSucceeded = 0;
inline constexpr int kMakerFailed = 1;
inline constexpr int kMakerRefused = 2;

class MakerError : public std::runtime_error {
public:
    MakerError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    [[nodiscard]] int Status() const { return status_; }

private:
    int status_;
};

[[nodiscard]] inline MakerError Refusal(const std::string& message) { return {kMakerRefused, message}; }
[[nodiscard]] inline MakerError Failure(const std::string& message) { return {kMakerFailed, message}; }

// User text (a name, a path) as a message shows it: control characters as \xNN, so that a
// message stays one line.
[[nodiscard]] inline std::string Shown(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
            continue;
        }
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        shown += escape;
    }
    return shown;
}
