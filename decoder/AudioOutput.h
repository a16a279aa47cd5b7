#pragma once
// A sound output: the default sound device or a WAVE file, fed with 16-bit signed
// native-endian PCM from one thread. Shared by the decoder library and the media player.
//
// The default device tries PulseAudio, ALSA and OSS, in that order, so that a machine without
// sound fails in milliseconds instead of probing every module. Tests only: a non-empty
// environment variable ZELVO_TEST_AUDIO_DRIVER replaces that list; with its driver "test",
// which discards the sound, Write paces itself to real time.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

struct out123_struct;

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // False on failure.
    [[nodiscard]] bool OpenDefault();
    // A RIFF WAVE file; its sizes are written when the output is closed.
    [[nodiscard]] bool OpenWaveFile(const std::string& fileName);
    [[nodiscard]] bool Start(long rate, int channels);
    // Blocks while the device is busy (and, for the discarding test driver, until the
    // sound would have been heard). False when the device took less than all of it.
    [[nodiscard]] bool Write(const void* data, std::size_t bytes);
    void Pause();
    void Continue();
    // Waits until everything written has been played.
    void Drain();
    // Throws away what is queued.
    void Drop();
    void Close();

private:
    [[nodiscard]] bool OpenDriver(const char* drivers, const char* device);
    out123_struct* handle_ = nullptr;
    bool opened_ = false;
    bool started_ = false;
    // Real-time pacing for the "test" driver, which discards at once.
    bool pace_ = false;
    long rate_ = 0;
    int frameBytes_ = 0;
    std::int64_t framesWritten_ = 0;
    std::chrono::steady_clock::time_point paceStart_;
};

// The libout123 drivers tried for the default device.
[[nodiscard]] std::string DefaultAudioDrivers();
