/*
 * Plays MPEG audio with libmpg123, reading either a regular file or a stream served through caller
 * callbacks, and decodes chunks into an AudioOutput on a background thread. Each public call locks
 * apiMutex_, clears lastError_ and records a failure through Fail; nothing works until Init
 * succeeds. Open builds the decoder and reads the format. Play or Restart seeks to the start
 * position, opens the output and starts PlayLoop. Pause, Stop and Close signal that thread through
 * pauseMutex_, pauseChanged_ and stopRequested_. decodeMutex_ guards the decoder and
 * positionFrames_, and mode_ is atomic because the play thread itself sets it to finished.
 */
#include "DecoderPlayer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <mpg123.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Whether fileName names a regular file (links followed). Opened without waiting, so that a
// FIFO named in a music list is refused at once instead of blocking until a writer comes.
bool IsRegularFile(const char* fileName) {
    // A name that cannot be opened counts as not regular. The type is checked through the opened
    // descriptor, so the file tested is the one that was opened.
    const int fd = ::open(fileName, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

// Decoded bytes per output write: about 90 ms of stereo sound at 44.1 kHz, short enough for
// Stop and Pause to take effect at once.
constexpr std::size_t kChunkBytes = 16384;

// A thread priority level (-15 idle .. 15 time critical) as a nice value. Raising the
// priority above normal usually needs privileges; failing to is harmless.
int NiceForLevel(std::int32_t level) {
    // Level -15 or lower gives 19, and 15 or higher gives -20. In between, each level is five nice
    // steps: level 3 gives -15, and -4 gives 20, which is clamped to 19.
    if (level <= -15) return 19;
    if (level >= 15) return -20;
    return std::clamp(-5 * level, -20, 19);
}

void ApplyPriority(pid_t thread, std::int32_t level) {
    // A thread id of 0 means no play thread is running. On Linux, PRIO_PROCESS with a thread id
    // changes only that thread. The result is ignored.
    if (thread != 0) setpriority(PRIO_PROCESS, static_cast<id_t>(thread), NiceForLevel(level));
}

mpg123_handle* NewDecoder(bool nonseekable) {
    int error = MPG123_OK;
    mpg123_handle* decoder = mpg123_new(nullptr, &error);
    if (decoder == nullptr) return nullptr;
    long flags = MPG123_QUIET;
    // A stream that cannot seek gets MPG123_SEEKBUFFER, so the decoder keeps a buffer of its
    // input.
    if (nonseekable) flags |= MPG123_SEEKBUFFER;
    mpg123_param(decoder, MPG123_ADD_FLAGS, flags, 0.0);
    // Always 16-bit signed output at the stream's own rate and channel count.
    mpg123_format_none(decoder);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i)
        mpg123_format(decoder, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    return decoder;
}

}  // namespace

DecoderPlayer::~DecoderPlayer() { Deinit(); }

// Returning the code lets callers write return Fail(code) in one step.
std::int32_t DecoderPlayer::Fail(std::int32_t code) {
    lastError_ = code;
    return code;
}

std::int32_t DecoderPlayer::LastError() {
    std::lock_guard lock(apiMutex_);
    return lastError_;
}

// Returns 1 or 0 rather than an error code, leaving the reason in lastError_. A failed mpg123_init
// leaves ready_ false.
std::int32_t DecoderPlayer::Init() {
    std::lock_guard lock(apiMutex_);
    lastError_ = MPEG_ERR_NONE;
    if (mpg123_init() != MPG123_OK) {
        Fail(MPEG_ERR_INTERNAL);
        return 0;
    }
    ready_ = true;
    return 1;
}

void DecoderPlayer::Deinit() {
    std::lock_guard lock(apiMutex_);
    lastError_ = MPEG_ERR_NONE;
    // Any open stream is closed, and its play thread joined, before the library is marked not
    // ready.
    CloseLocked();
    ready_ = false;
}

std::int32_t DecoderPlayer::Open(const char* fileName, bool fromStream,
                                 const StreamCallbacks& callbacks, void* component) {
    std::lock_guard lock(apiMutex_);
    lastError_ = MPEG_ERR_NONE;
    if (!ready_) return Fail(MPEG_ERR_INTERNAL);
    // An earlier stream is closed before anything new is opened, even when the new open then
    // fails.
    CloseLocked();
    if (fromStream) {
        if (const std::int32_t error = OpenStream(callbacks, component); error != MPEG_ERR_NONE)
            return error;
    } else {
        // An empty name or one that is not a regular file fails before any decoder is made.
        if (fileName == nullptr || *fileName == '\0' || !IsRegularFile(fileName)) return Fail(MPEG_ERR_INPUT);
        decoder_ = NewDecoder(false);
        if (decoder_ == nullptr) return Fail(MPEG_ERR_INTERNAL);
        if (mpg123_open(decoder_, fileName) != MPG123_OK) {
            CloseLocked();
            return Fail(MPEG_ERR_INPUT);
        }
    }
    // Finding the format reads up to the first frame: input that is no MPEG audio fails here.
    int encoding = 0;
    // A zero or negative rate is refused, so later conversions between milliseconds and frames
    // always have a rate.
    if (mpg123_getformat(decoder_, &rate_, &channels_, &encoding) != MPG123_OK || rate_ <= 0) {
        CloseLocked();
        return Fail(MPEG_ERR_INPUT);
    }
    // A newly opened stream waits, stopped, at frame 0.
    positionFrames_ = 0;
    mode_ = MPEG_MODE_STOPPED;
    return MPEG_ERR_NONE;
}

std::int32_t DecoderPlayer::OpenStream(const StreamCallbacks& callbacks, void* component) {
    // open and read are required. seek, size, restart and close may be null.
    if (callbacks.open == nullptr || callbacks.read == nullptr) return Fail(MPEG_ERR_INPUT);
    fromStream_ = true;
    callbacks_ = callbacks;
    component_ = component;
    unsigned char nonseekable = 0;
    streamContext_ = nullptr;
    callbacks_.open(component_, &nonseekable, &streamContext_);
    // The stream counts as nonseekable when open says so or when there is no seek callback. That
    // also keeps SeekInStream from calling a null seek.
    nonseekable_ = nonseekable != 0 || callbacks_.seek == nullptr;
    // fromStream_ is already set here, so CloseLocked also calls the caller's close callback.
    if (ReopenStream() != MPEG_ERR_NONE) {
        CloseLocked();
        return Fail(MPEG_ERR_INPUT);
    }
    return MPEG_ERR_NONE;
}

// (Re)creates the decoder over the caller's stream at its current position.
std::int32_t DecoderPlayer::ReopenStream() {
    std::lock_guard decodeLock(decodeMutex_);
    // Any earlier decoder is closed and deleted, so its buffered input is dropped.
    if (decoder_ != nullptr) {
        mpg123_close(decoder_);
        mpg123_delete(decoder_);
    }
    decoder_ = NewDecoder(nonseekable_);
    if (decoder_ == nullptr) return MPEG_ERR_INTERNAL;
    // This object is the read handle, so the static ReadFromStream and SeekInStream can reach
    // callbacks_ and streamContext_.
    if (mpg123_replace_reader_handle(decoder_, &DecoderPlayer::ReadFromStream,
                                     &DecoderPlayer::SeekInStream, nullptr) != MPG123_OK ||
        mpg123_open_handle(decoder_, this) != MPG123_OK)
        return MPEG_ERR_INPUT;
    if (callbacks_.size != nullptr) {
        std::int32_t size = -1;
        callbacks_.size(component_, streamContext_, &size);
        // A negative size means unknown and is not passed on. A known size helps the decoder
        // estimate the length.
        if (size >= 0) mpg123_set_filesize(decoder_, size);
    }
    // The reopened stream is back at frame 0, which RewindTo compares against.
    positionFrames_ = 0;
    return MPEG_ERR_NONE;
}

ssize_t DecoderPlayer::ReadFromStream(void* self, void* buffer, std::size_t bytes) {
    auto* player = static_cast<DecoderPlayer*>(self);
    // The request is capped at the int32 maximum so it fits the callback's count.
    const auto wanted = static_cast<std::uint32_t>(
        std::min<std::size_t>(bytes, std::numeric_limits<std::int32_t>::max()));
    std::uint32_t got = 0;
    unsigned char ok = 0;
    player->callbacks_.read(player->component_, player->streamContext_, buffer, wanted, &got, &ok);
    // A failed read returns -1 to the decoder. A count above what was asked is cut to the amount
    // requested.
    if (ok == 0) return -1;
    return static_cast<ssize_t>(std::min(got, wanted));
}

off_t DecoderPlayer::SeekInStream(void* self, off_t offset, int whence) {
    auto* player = static_cast<DecoderPlayer*>(self);
    // Any seek on a nonseekable stream, and any offset outside the int32 range, fails before the
    // callback is called.
    if (player->nonseekable_ || offset < std::numeric_limits<std::int32_t>::min() ||
        offset > std::numeric_limits<std::int32_t>::max())
        return -1;
    // SEEK_SET, SEEK_CUR and SEEK_END are the move methods 0, 1 and 2.
    std::int32_t result = -1;
    player->callbacks_.seek(player->component_, player->streamContext_,
                            static_cast<std::int32_t>(offset), static_cast<std::uint32_t>(whence),
                            &result);
    // result starts at -1, so a callback that leaves it unset reports failure.
    return result;
}

std::int32_t DecoderPlayer::Close() {
    std::lock_guard lock(apiMutex_);
    lastError_ = MPEG_ERR_NONE;
    if (!ready_) return Fail(MPEG_ERR_INTERNAL);
    return CloseLocked();
}

std::int32_t DecoderPlayer::CloseLocked() {
    // The play thread is joined first, because it uses the output and the decoder torn down below.
    JoinPlayThread();
    output_.Close();
    {
        std::lock_guard decodeLock(decodeMutex_);
        if (decoder_ != nullptr) {
            mpg123_close(decoder_);
            mpg123_delete(decoder_);
            decoder_ = nullptr;
        }
    }
    // Only a stream source has a close callback to call. All stream state is then reset so the
    // next Open starts clean.
    if (fromStream_ && callbacks_.close != nullptr) callbacks_.close(component_, streamContext_);
    fromStream_ = false;
    nonseekable_ = false;
    callbacks_ = {};
    component_ = nullptr;
    streamContext_ = nullptr;
    rate_ = 0;
    channels_ = 0;
    // The caller's finished flag is forgotten, so no later play writes to it.
    finished_ = nullptr;
    positionFrames_ = 0;
    mode_ = MPEG_MODE_CLOSED;
    return MPEG_ERR_NONE;
}

bool DecoderPlayer::IsPlayingOrPaused() const {
    // mode_ is read once, so both comparisons see the same value.
    const std::int32_t mode = mode_;
    return mode == MPEG_MODE_PLAYING || mode == MPEG_MODE_PAUSED;
}

std::int32_t DecoderPlayer::Play(std::int32_t startPos, std::int32_t endPos,
                                 unsigned char* finished) {
    std::lock_guard lock(apiMutex_);
    lastError_ = MPEG_ERR_NONE;
    if (!ready_) return Fail(MPEG_ERR_INTERNAL);
    // Play refuses while playing or paused. Restart has no such check and joins any running thread
    // in StartPlay.
    if (decoder_ == nullptr || IsPlayingOrPaused()) return Fail(MPEG_ERR_MODE);
    // A negative start becomes 0. An endPos of 0 or less means play to the end of the stream.
    startPos_ = std::max<std::int32_t>(startPos, 0);
    endPos_ = endPos;
    finished_ = finished;
    return StartPlay();
}

std::int32_t DecoderPlayer::Restart() {
    std::lock_guard lock(apiMutex_);
    lastError_ = MPEG_ERR_NONE;
    if (!ready_) return Fail(MPEG_ERR_INTERNAL);
    if (decoder_ == nullptr) return Fail(MPEG_ERR_MODE);
    return StartPlay();
}

std::int32_t DecoderPlayer::StartPlay() {
    JoinPlayThread();
    // Example: a start of 1500 ms at 44100 Hz is frame 66150. The seek is skipped when the decoder
    // is already there.
    const std::int64_t startFrame = MsToFrames(startPos_);
    if (positionFrames_ != startFrame) {
        if (const std::int32_t error = RewindTo(startFrame); error != MPEG_ERR_NONE) {
            mode_ = MPEG_MODE_STOPPED;
            return Fail(error);
        }
    }
    endFrame_ = endPos_ > 0 ? MsToFrames(endPos_) : -1;
    // The device and file name come from SetOutputDevice. An empty file name makes the open fail.
    const bool opened = device_ == MPEG_DEVICE_PCMFILE ? output_.OpenWaveFile(outFileName_)
                                                       : output_.OpenDefault();
    if (!opened || !output_.Start(rate_, channels_)) {
        output_.Close();
        mode_ = MPEG_MODE_STOPPED;
        return Fail(MPEG_ERR_OUTPUT);
    }
    // Both flags are reset before the thread starts, so it never sees a stale stop or pause.
    stopRequested_ = false;
    {
        std::lock_guard pauseLock(pauseMutex_);
        paused_ = false;
    }
    mode_ = MPEG_MODE_PLAYING;
    // mode_ is PLAYING before the thread starts, so the thread's FINISHED at the end is never
    // overwritten by this call.
    playThread_ = std::thread(&DecoderPlayer::PlayLoop, this);
    return MPEG_ERR_NONE;
}

// A stream that cannot seek is rewound by its restart callback and read forward from there.
std::int32_t DecoderPlayer::RewindTo(std::int64_t frame) {
    if (nonseekable_) {
        // Going backwards needs the restart callback and a fresh decoder at frame 0. Going
        // forwards reads on from the current position.
        if (frame < positionFrames_) {
            unsigned char rewound = 0;
            if (callbacks_.restart != nullptr)
                callbacks_.restart(component_, streamContext_, &rewound);
            if (rewound == 0) return MPEG_ERR_NONSEEKABLE;
            if (ReopenStream() != MPEG_ERR_NONE) return MPEG_ERR_INPUT;
        }
        if (frame == positionFrames_) return MPEG_ERR_NONE;
    }
    std::lock_guard decodeLock(decodeMutex_);
    const off_t reached = mpg123_seek(decoder_, static_cast<off_t>(frame), SEEK_SET);
    // positionFrames_ takes the frame the decoder actually reached, not the one asked for.
    if (reached < 0) return nonseekable_ ? MPEG_ERR_NONSEEKABLE : MPEG_ERR_INPUT;
    positionFrames_ = reached;
    return MPEG_ERR_NONE;
}

void DecoderPlayer::PlayLoop() {
    const pid_t self = gettid();
    // The id is kept so SetPriority can change this running thread. It returns to 0 when the loop
    // exits.
    playThreadId_ = self;
    ApplyPriority(self, priorityLevel_);
    const std::size_t frameBytes = 2 * static_cast<std::size_t>(channels_);
    // The buffer is rounded down to whole frames. With 6 channels, 12-byte frames turn 16384 into
    // 16380.
    std::vector<unsigned char> buffer(kChunkBytes - kChunkBytes % frameBytes);
    bool reachedEnd = false;
    while (!reachedEnd) {
        bool mustWait = false;
        {
            std::lock_guard pauseLock(pauseMutex_);
            mustWait = paused_;
        }
        // While paused, the output is paused too. The wait ends on resume or stop, and Continue
        // restarts the output's pacing clock.
        if (mustWait) {
            output_.Pause();
            std::unique_lock pauseLock(pauseMutex_);
            pauseChanged_.wait(pauseLock, [this] { return !paused_ || stopRequested_; });
            pauseLock.unlock();
            output_.Continue();
        }
        if (stopRequested_) break;

        std::size_t done = 0;
        int result = MPG123_OK;
        {
            std::lock_guard decodeLock(decodeMutex_);
            std::size_t wanted = buffer.size();
            // With an end frame set, a read never passes it. For example, 100 frames left in
            // stereo limit the read to 400 bytes.
            if (endFrame_ >= 0) {
                const std::int64_t left = endFrame_ - positionFrames_;
                if (left <= 0) {
                    reachedEnd = true;
                    break;
                }
                wanted = std::min<std::size_t>(wanted, static_cast<std::size_t>(left) * frameBytes);
            }
            result = mpg123_read(decoder_, buffer.data(), wanted, &done);
            // The position advances by the whole frames decoded, under decodeMutex_, in step with
            // the decoder.
            positionFrames_ += static_cast<std::int64_t>(done / frameBytes);
        }
        // A device that stops taking sound, or a stream that cannot be decoded further, ends
        // the play like the end of the stream, so a listener moves on.
        if (done > 0 && !output_.Write(buffer.data(), done)) reachedEnd = true;
        // A format change alone does not end the play. Any other result than OK does.
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) reachedEnd = true;
    }
    // At a natural end, the output is drained so everything written is heard. A stop drops what is
    // queued instead.
    if (reachedEnd && !stopRequested_) {
        output_.Drain();
        output_.Close();
        mode_ = MPEG_MODE_FINISHED;
        // The caller's flag is stored atomically, so another thread can poll it.
        if (finished_ != nullptr) std::atomic_ref<unsigned char>(*finished_).store(1);
    } else {
        output_.Drop();
        output_.Close();
    }
    playThreadId_ = 0;
}

void DecoderPlayer::JoinPlayThread() {
    if (!playThread_.joinable()) return;
    // The stop is requested and the pause cleared before notifying, so a paused loop wakes and
    // leaves. After the join, the stop flag is cleared for the next play.
    stopRequested_ = true;
    {
        std::lock_guard pauseLock(pauseMutex_);
        paused_ = false;
    }
    pauseChanged_.notify_all();
    playThread_.join();
    stopRequested_ = false;
}

std::int32_t DecoderPlayer::Pause(bool resume) {
    std::lock_guard lock(apiMutex_);
    lastError_ = MPEG_ERR_NONE;
    if (!ready_) return Fail(MPEG_ERR_INTERNAL);
    // Only a playing stream pauses and only a paused one resumes; the play thread may have
    // just finished, so the change is one atomic step.
    std::int32_t from = resume ? MPEG_MODE_PAUSED : MPEG_MODE_PLAYING;
    const std::int32_t to = resume ? MPEG_MODE_PLAYING : MPEG_MODE_PAUSED;
    // On a mode mismatch nothing is changed and MPEG_ERR_MODE is returned.
    if (!mode_.compare_exchange_strong(from, to)) return Fail(MPEG_ERR_MODE);
    {
        std::lock_guard pauseLock(pauseMutex_);
        // The loop sees the new pause state before decoding its next chunk.
        paused_ = !resume;
    }
    pauseChanged_.notify_all();
    return MPEG_ERR_NONE;
}

std::int32_t DecoderPlayer::Stop() {
    std::lock_guard lock(apiMutex_);
    lastError_ = MPEG_ERR_NONE;
    if (!ready_) return Fail(MPEG_ERR_INTERNAL);
    if (!IsPlayingOrPaused()) return Fail(MPEG_ERR_MODE);
    JoinPlayThread();
    // Set after the join, so STOPPED replaces a FINISHED the thread may have set meanwhile.
    mode_ = MPEG_MODE_STOPPED;
    return MPEG_ERR_NONE;
}

std::int32_t DecoderPlayer::SetPriority(std::int32_t level) {
    std::lock_guard lock(apiMutex_);
    lastError_ = MPEG_ERR_NONE;
    if (!ready_) return Fail(MPEG_ERR_INTERNAL);
    // The level is stored for later play threads and applied at once to a running one.
    priorityLevel_ = level;
    ApplyPriority(playThreadId_, level);
    return MPEG_ERR_NONE;
}

std::int32_t DecoderPlayer::SetOutputDevice(std::int32_t device, const char* outFileName) {
    std::lock_guard lock(apiMutex_);
    lastError_ = MPEG_ERR_NONE;
    if (!ready_) return Fail(MPEG_ERR_INTERNAL);
    // Only the default device and a PCM file are accepted. A null file name is stored as empty.
    if (device != MPEG_DEVICE_DEFAULT && device != MPEG_DEVICE_PCMFILE) return Fail(MPEG_ERR_OUTPUT);
    device_ = device;
    outFileName_ = outFileName != nullptr ? outFileName : "";
    return MPEG_ERR_NONE;
}

// Starts a query: clears the error and sets it when the library is not ready or, for
// queries about the stream, nothing is open. True when the query can answer.
bool DecoderPlayer::BeginQuery(bool needsStream) {
    lastError_ = MPEG_ERR_NONE;
    // The comma expression records the error, then returns false.
    if (!ready_) return Fail(MPEG_ERR_INTERNAL), false;
    if (needsStream && decoder_ == nullptr) return Fail(MPEG_ERR_MODE), false;
    return true;
}

std::int32_t DecoderPlayer::GetPlayerMode() {
    std::lock_guard lock(apiMutex_);
    // Before Init, the mode reads as closed.
    return BeginQuery(false) ? mode_.load() : MPEG_MODE_CLOSED;
}

std::int32_t DecoderPlayer::GetCurrentPos() {
    std::lock_guard lock(apiMutex_);
    return BeginQuery(false) ? FramesToMs(positionFrames_) : 0;
}

std::int32_t DecoderPlayer::GetLength() {
    std::lock_guard lock(apiMutex_);
    if (!BeginQuery(true)) return 0;
    std::lock_guard decodeLock(decodeMutex_);
    // The decoder's total in frames. Zero or a negative unknown length gives 0 ms.
    const off_t frames = mpg123_length(decoder_);
    return frames > 0 ? FramesToMs(frames) : 0;
}

std::int32_t DecoderPlayer::GetFrequency() {
    std::lock_guard lock(apiMutex_);
    return BeginQuery(true) ? static_cast<std::int32_t>(rate_) : 0;
}

std::int32_t DecoderPlayer::GetBitrate() {
    std::lock_guard lock(apiMutex_);
    if (!BeginQuery(true)) return 0;
    std::lock_guard decodeLock(decodeMutex_);
    mpg123_frameinfo info{};
    // If the frame info cannot be read, the error is recorded and 0 is returned.
    if (mpg123_info(decoder_, &info) != MPG123_OK) return Fail(MPEG_ERR_INTERNAL), 0;
    return info.bitrate;
}

std::int32_t DecoderPlayer::GetLayer() {
    std::lock_guard lock(apiMutex_);
    if (!BeginQuery(true)) return 0;
    std::lock_guard decodeLock(decodeMutex_);
    mpg123_frameinfo info{};
    if (mpg123_info(decoder_, &info) != MPG123_OK) return Fail(MPEG_ERR_INTERNAL), 0;
    return info.layer;
}

std::int32_t DecoderPlayer::ResetPlayerMode() {
    std::lock_guard lock(apiMutex_);
    lastError_ = MPEG_ERR_NONE;
    if (!ready_) return Fail(MPEG_ERR_INTERNAL);
    std::int32_t finished = MPEG_MODE_FINISHED;
    // Only FINISHED turns into STOPPED. Any other mode stays as it is, and the call still
    // succeeds.
    mode_.compare_exchange_strong(finished, MPEG_MODE_STOPPED);
    return MPEG_ERR_NONE;
}

std::int32_t DecoderPlayer::Seek(std::int32_t pos) {
    std::lock_guard lock(apiMutex_);
    lastError_ = MPEG_ERR_NONE;
    if (!ready_) return Fail(MPEG_ERR_INTERNAL);
    if (decoder_ == nullptr) return Fail(MPEG_ERR_MODE);
    // Seek refuses nonseekable streams outright, unlike Play, which can rewind through the restart
    // callback.
    if (nonseekable_) return Fail(MPEG_ERR_NONSEEKABLE);
    std::lock_guard decodeLock(decodeMutex_);
    const off_t reached =
        mpg123_seek(decoder_, static_cast<off_t>(MsToFrames(std::max<std::int32_t>(pos, 0))), SEEK_SET);
    if (reached < 0) return Fail(MPEG_ERR_INPUT);
    positionFrames_ = reached;
    return MPEG_ERR_NONE;
}

// Truncates. Example: 2500 ms at 48000 Hz gives 120000 frames.
std::int64_t DecoderPlayer::MsToFrames(std::int64_t ms) const { return ms * rate_ / 1000; }

std::int32_t DecoderPlayer::FramesToMs(std::int64_t frames) const {
    if (rate_ <= 0) return 0;
    // Example: 66150 frames at 44100 Hz gives 1500 ms. Results are capped at the int32 maximum.
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(frames * 1000 / rate_, std::numeric_limits<std::int32_t>::max()));
}
