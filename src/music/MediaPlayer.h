#pragma once
// TMediaPlayer: the program's media control interface. It plays any sound file that
// libsndfile reads (WAVE, AIFF, FLAC, Ogg Vorbis, MP3, ...) through the default sound output,
// on a worker thread, and raises OnNotify on the main thread when a play ends: at its end
// (NotifyValue nvSuccessful) or cut short by Stop or Close (nvAborted). A notification still
// queued when a newer Play starts is dropped, as that play supersedes it.
//
// Every operation runs on the main thread; failures raise EMediaPlayerError.
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

class EMediaPlayerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TMPModes { mpNotReady, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen };
enum class TMPNotifyValues { nvSuccessful, nvSuperseded, nvAborted, nvFailure };

class TMediaPlayer {
public:
    using TNotifyEvent = std::function<void(TMediaPlayer& Sender)>;

    TMediaPlayer();
    // Stops a play without notifying.
    ~TMediaPlayer();
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    [[nodiscard]] const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& value) { fileName_ = value; }

    // Opens FileName, closing what was open; raises when it cannot be read as sound.
    void Open();
    // Starts playing from the start (or where Stop left it) and returns; raises when nothing
    // is open or the sound output cannot be opened. Nothing happens while it plays.
    void Play();
    // Stops a play; harmless when none runs.
    void Stop();
    // Releases the opened file; harmless when none is open.
    void Close();
    [[nodiscard]] TMPModes Mode() const { return mode_; }
    // The kind of the notification being delivered.
    [[nodiscard]] TMPNotifyValues NotifyValue() const { return notifyValue_; }

    TNotifyEvent OnNotify;

private:
    struct Shared;
    struct Sound;

    void StopPlayThread();
    void PlayLoop(std::uint64_t generation);
    void PostNotify(std::uint64_t generation, TMPNotifyValues value);

    std::string fileName_;
    std::unique_ptr<Sound> sound_;  // the opened file; null when closed
    std::shared_ptr<Shared> shared_;  // what a queued notification may still reach
    std::thread playThread_;
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> endedByItself_{false};
    std::atomic<TMPModes> mode_{TMPModes::mpNotReady};
    std::uint64_t generation_ = 0;  // counts plays; main thread only
    TMPNotifyValues notifyValue_ = TMPNotifyValues::nvSuccessful;
    bool atEnd_ = false;  // the last play reached the end: the next starts from the start
};
