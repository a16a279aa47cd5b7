#pragma once
// The decoder library's one player: an opened MPEG audio stream (a file or the caller's
// stream callbacks) decoded by libmpg123 and played through AudioOutput on a thread of its
// own. Every public operation answers the library's result and leaves its error code for
// LastError(); the exported C functions in Exports.cpp forward to the process-wide instance.
//
// Threads: the public operations run on the caller's thread, one at a time (apiMutex_).
// The play thread owns output_ while it runs and shares the decoder handle under
// decodeMutex_; mode_ and positionFrames_ are atomics read from anywhere.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>

#include "AudioOutput.h"
#include "mpegdll.h"

struct mpg123_handle_struct;

struct StreamCallbacks {
    MpegOpenStreamProc open = nullptr;
    MpegCloseStreamProc close = nullptr;
    MpegRestartStreamProc restart = nullptr;
    MpegReadStreamProc read = nullptr;
    MpegSeekStreamProc seek = nullptr;
    MpegGetStreamSizeProc size = nullptr;
};

class DecoderPlayer {
public:
    DecoderPlayer() = default;
    ~DecoderPlayer();
    DecoderPlayer(const DecoderPlayer&) = delete;
    DecoderPlayer& operator=(const DecoderPlayer&) = delete;

    std::int32_t Init();
    void Deinit();
    std::int32_t Open(const char* fileName, bool fromStream, const StreamCallbacks& callbacks,
                      void* component);
    std::int32_t Pause(bool resume);
    std::int32_t Stop();
    std::int32_t Play(std::int32_t startPos, std::int32_t endPos, unsigned char* finished);
    std::int32_t Restart();
    std::int32_t SetPriority(std::int32_t level);
    std::int32_t SetOutputDevice(std::int32_t device, const char* outFileName);
    std::int32_t Close();
    std::int32_t GetPlayerMode();
    std::int32_t GetCurrentPos();
    std::int32_t GetLength();
    std::int32_t GetFrequency();
    std::int32_t GetBitrate();
    std::int32_t GetLayer();
    std::int32_t ResetPlayerMode();
    std::int32_t Seek(std::int32_t pos);
    std::int32_t LastError();

private:
    // Each returns the error code it set (0 on success); callers hold apiMutex_.
    std::int32_t Fail(std::int32_t code);
    bool BeginQuery(bool needsStream);
    std::int32_t CloseLocked();
    std::int32_t OpenStream(const StreamCallbacks& callbacks, void* component);
    std::int32_t StartPlay();
    std::int32_t RewindTo(std::int64_t frame);
    std::int32_t ReopenStream();
    void JoinPlayThread();
    void PlayLoop();
    [[nodiscard]] std::int64_t MsToFrames(std::int64_t ms) const;
    [[nodiscard]] std::int32_t FramesToMs(std::int64_t frames) const;
    [[nodiscard]] bool IsPlayingOrPaused() const;

    static ssize_t ReadFromStream(void* self, void* buffer, std::size_t bytes);
    static off_t SeekInStream(void* self, off_t offset, int whence);

    std::mutex apiMutex_;
    std::int32_t lastError_ = MPEG_ERR_NONE;
    bool ready_ = false;  // "init" succeeded

    // The opened stream; null when closed.
    mpg123_handle_struct* decoder_ = nullptr;
    std::mutex decodeMutex_;
    long rate_ = 0;  // Hz
    int channels_ = 0;
    bool fromStream_ = false;
    bool nonseekable_ = false;
    StreamCallbacks callbacks_;
    void* component_ = nullptr;
    void* streamContext_ = nullptr;

    // The play range of the last "Play", for "Restart".
    std::int32_t startPos_ = 0;  // ms
    std::int32_t endPos_ = 0;    // ms; 0 or less = to the end
    std::int64_t endFrame_ = -1;  // -1 = to the end
    unsigned char* finished_ = nullptr;

    std::int32_t device_ = MPEG_DEVICE_DEFAULT;
    std::string outFileName_;
    std::atomic<std::int32_t> priorityLevel_{0};

    AudioOutput output_;
    std::thread playThread_;
    std::atomic<pid_t> playThreadId_{0};
    std::atomic<std::int32_t> mode_{MPEG_MODE_CLOSED};
    // Frames decoded since the start of the stream: the play position.
    std::atomic<std::int64_t> positionFrames_{0};
    std::atomic<bool> stopRequested_{false};
    std::mutex pauseMutex_;
    std::condition_variable pauseChanged_;
    bool paused_ = false;  // under pauseMutex_
};
