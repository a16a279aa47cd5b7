/*
 * Parses a RIFF WAVE file held whole in a string by walking its chunks from offset 12. It
 * remembers the channel count and rate from the format chunk, and copies the first data chunk that
 * comes after it into a WaveSound's 16-bit samples. Little-endian helpers decode the chunk sizes
 * and format fields. Rms summarises the samples, and ReadFileBytes and WriteFileBytes move whole
 * files as byte strings.
 */
#include "WaveFile.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {
// Builds the value lowest byte first, from four bytes starting at `at`. Each byte goes through
// unsigned char so that values above 127 do not sign-extend into the higher bytes.
std::uint32_t Le32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t Le16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}
}  // namespace

double WaveSound::Rms() const {
    // An empty vector returns 0 rather than dividing by zero. For samples {3, -4} the sum is 25,
    // so the result is sqrt(12.5), about 3.54.
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (const std::int16_t s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

std::optional<WaveSound> ReadWaveFile(const std::string& path) {
    const std::string b = ReadFileBytes(path);
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    WaveSound sound;
    bool haveFormat = false;
    std::size_t at = 12;
    // A chunk header needs 8 bytes, and any shorter tail ends the walk.
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        std::size_t size = Le32(b, at + 4);
        const std::size_t body = at + 8;
        // A chunk that claims more than remains is cut to the bytes actually present.
        if (body + size > b.size()) size = b.size() - body;
        if (id == "fmt " && size >= 16) {
            // Format tag 1 and 16 bits per sample at offset 14 are required, and any other format
            // rejects the whole file.
            if (Le16(b, body) != 1 || Le16(b, body + 14) != 16) return std::nullopt;
            sound.channels = Le16(b, body + 2);
            sound.sampleRate = static_cast<int>(Le32(b, body + 4));
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            // A trailing odd byte is dropped, so a 7-byte body gives 3 samples.
            sound.samples.resize(size / 2);
            std::memcpy(sound.samples.data(), b.data() + body, sound.samples.size() * 2);
            return sound;
        }
        // Chunk bodies are padded to even length, so a 5-byte body puts the next header at body +
        // 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
