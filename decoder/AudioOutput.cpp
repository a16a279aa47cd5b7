/*
 * Wraps one libout123 handle that lives as long as the object. OpenDefault or OpenWaveFile choose
 * a driver through OpenDriver, and Start fixes signed 16-bit output and resets the frame count.
 * Write, Pause, Continue, Drain and Drop do nothing until Start has succeeded. Close clears both
 * the opened and started flags, so any reopen needs a new Start. With the "test" driver, Write
 * sleeps until the frames written so far would have finished playing, counted from Start.
 */
#include "AudioOutput.h"

#include <cstdlib>
#include <thread>

#include <out123.h>

namespace {
constexpr const char* kRealOutputs = "pulse,alsa,oss";
constexpr const char* kTestDriverVariable = "ZELVO_TEST_AUDIO_DRIVER";
}  // namespace

std::string DefaultAudioDrivers() {
    const char* test = std::getenv(kTestDriverVariable);
    // An unset or empty variable falls back to the real driver list.
    return (test != nullptr && *test != '\0') ? std::string(test) : std::string(kRealOutputs);
}

AudioOutput::AudioOutput() : handle_(out123_new()) {
    if (handle_ != nullptr) out123_param2(handle_, OUT123_FLAGS, OUT123_QUIET, 0.0, nullptr);
}

AudioOutput::~AudioOutput() {
    Close();
    if (handle_ != nullptr) out123_del(handle_);
}

bool AudioOutput::OpenDefault() {
    const std::string drivers = DefaultAudioDrivers();
    return OpenDriver(drivers.c_str(), nullptr);
}

bool AudioOutput::OpenWaveFile(const std::string& fileName) {
    return !fileName.empty() && OpenDriver("wav", fileName.c_str());
}

bool AudioOutput::OpenDriver(const char* drivers, const char* device) {
    if (handle_ == nullptr) return false;
    // Closing first lets a second open on the same object replace the first one.
    Close();
    if (out123_open(handle_, drivers, device) != OUT123_OK) return false;
    opened_ = true;
    char* driver = nullptr;
    // Pacing is on only when the driver that opened reports the name "test". A failed info query
    // leaves pacing off.
    pace_ = out123_driver_info(handle_, &driver, nullptr) == OUT123_OK && driver != nullptr &&
            std::string(driver) == "test";
    return true;
}

bool AudioOutput::Start(long rate, int channels) {
    if (!opened_ || rate <= 0 || channels <= 0) return false;
    if (out123_start(handle_, rate, channels, MPG123_ENC_SIGNED_16) != OUT123_OK) return false;
    started_ = true;
    rate_ = rate;
    // Two bytes per 16-bit sample times the channel count, so stereo gives 4.
    frameBytes_ = 2 * channels;
    framesWritten_ = 0;
    paceStart_ = std::chrono::steady_clock::now();
    return true;
}

bool AudioOutput::Write(const void* data, std::size_t bytes) {
    if (!started_) return false;
    const std::size_t written = out123_play(handle_, const_cast<void*>(data), bytes);
    // Only whole frames are counted. For example, 10 bytes written in stereo add 2 frames.
    framesWritten_ += static_cast<std::int64_t>(written) / frameBytes_;
    if (pace_) {
        // Example: 44100 frames written at 44100 Hz set a deadline one second after paceStart_.
        const auto due = paceStart_ + std::chrono::microseconds(framesWritten_ * 1'000'000 / rate_);
        std::this_thread::sleep_until(due);
    }
    return written == bytes;
}

void AudioOutput::Pause() {
    if (started_) out123_pause(handle_);
}

void AudioOutput::Continue() {
    if (!started_) return;
    out123_continue(handle_);
    // The pause does not count as played time.
    paceStart_ = std::chrono::steady_clock::now() -
                 std::chrono::microseconds(framesWritten_ * 1'000'000 / rate_);
}

void AudioOutput::Drain() {
    if (started_) out123_drain(handle_);
}

void AudioOutput::Drop() {
    if (started_) out123_drop(handle_);
}

void AudioOutput::Close() {
    // out123_close is called only on an opened output, but both flags are cleared either way.
    if (handle_ != nullptr && opened_) out123_close(handle_);
    opened_ = false;
    started_ = false;
}
