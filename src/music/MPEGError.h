#pragma once
// The one exception class of the MPEG player: a message and a one-byte error code.
#include <cstdint>
#include <stdexcept>
#include <string>

// Error codes of the decoder library, and the player's own.
inline constexpr std::uint8_t kMpegErrorNotLoaded = 0;
inline constexpr std::uint8_t kMpegErrorInternal = 1;
inline constexpr std::uint8_t kMpegErrorIncorrectMode = 2;
inline constexpr std::uint8_t kMpegErrorInputStream = 3;
inline constexpr std::uint8_t kMpegErrorNonSeekable = 4;
inline constexpr std::uint8_t kMpegErrorOutputDevice = 5;
inline constexpr std::uint8_t kMpegErrorNoStream = 254;

class TMPEGError : public std::runtime_error {
public:
    TMPEGError(const std::string& message, std::uint8_t errorCode)
        : std::runtime_error(message), errorCode_(errorCode) {}
    // Raised with the message of a decoder error code.
    explicit TMPEGError(std::int32_t code);

    // 0 when raised with a message of its own.
    [[nodiscard]] std::uint8_t ErrorCode() const { return errorCode_; }

private:
    std::uint8_t errorCode_;
};

// The message of a decoder error code: "MPEG library not loaded" for 0, the decoder's
// messages for 1..5, a numbered text for any other code.
[[nodiscard]] std::string MpegErrorMessage(std::int32_t code);

inline constexpr const char* kCantLoadMpegLibrary = "Can't load MPEG library";
inline constexpr const char* kCantPlayNonSpecifiedStream = "Can't play non-specified stream";
