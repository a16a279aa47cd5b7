#pragma once
// Reads the PCM of a 16-bit RIFF WAVE file, for checking what a player wrote.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct WaveSound {
    int channels = 0;
    int sampleRate = 0;  // Hz
    std::vector<std::int16_t> samples;  // interleaved
    [[nodiscard]] std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    // Root mean square of all samples, 0..32768.
    [[nodiscard]] double Rms() const;
};

// std::nullopt unless the file is a RIFF WAVE with 16-bit PCM.
[[nodiscard]] std::optional<WaveSound> ReadWaveFile(const std::string& path);

// Writes text or bytes to a file, replacing it.
void WriteFileBytes(const std::string& path, const std::string& bytes);
[[nodiscard]] std::string ReadFileBytes(const std::string& path);
