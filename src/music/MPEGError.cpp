/*
 * Maps the decoder's integer error codes to text and builds TMPEGError from them; the table order
 * follows the kMpegError constants 0 to 5.
 */
#include "MPEGError.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<const char*, 6> kMessages = {
    "MPEG library not loaded", "Internal decoder error",       "Incorrect mode",
    "Input stream error",      "Input stream is non-seekable", "Output device failure",
};
}  // namespace

std::string MpegErrorMessage(std::int32_t code) {
    // Only 0..5 index the table: code 3 gives "Input stream error", code 9 gives "MPEG decoder
    // error 9".
    if (code >= 0 && code < static_cast<std::int32_t>(kMessages.size())) return kMessages[code];
    return "MPEG decoder error " + std::to_string(code);
}

// Codes that do not fit the one-byte ErrorCode read as 255.
TMPEGError::TMPEGError(std::int32_t code)
    : std::runtime_error(MpegErrorMessage(code)),
      errorCode_(static_cast<std::uint8_t>(std::clamp<std::int32_t>(code, 0, 255))) {}
