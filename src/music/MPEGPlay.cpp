/*
 * Wraps the decoder exports in opened, playing and paused flags, and after each decoder call turns
 * a positive error code into TMPEGError. LoadDecoder must succeed first: it binds and initialises
 * the library and creates the poll timer, and every other operation raises until then. Open passes
 * the decoder either a file name or static stream callbacks that receive this. Play and Restart
 * start play and may enable the timer, whose PollPlayback reports the position and, once the
 * decoder's thread sets finished_, the end.
 */
#include "MPEGPlay.h"

#include <array>
#include <atomic>
#include <utility>

#include "Timer.h"

namespace {

// One table serves both directions: an enum value missing from it maps to level 0, and a level
// missing from it, say 5, maps back to Normal.
constexpr std::array<std::pair<TPlayPriority, std::int32_t>, 7> kPriorityLevels = {{
    {TPlayPriority::Idle, -15},
    {TPlayPriority::Lowest, -2},
    {TPlayPriority::BelowNormal, -1},
    {TPlayPriority::Normal, 0},
    {TPlayPriority::AboveNormal, 1},
    {TPlayPriority::Highest, 2},
    {TPlayPriority::TimeCritical, 15},
}};

// The flag is shared with the decoder's thread.
void StoreFlag(unsigned char& flag, unsigned char value) {
    std::atomic_ref<unsigned char>(flag).store(value);
}

// The decoder hands back the pointer given as the last argument of Open, which is this player.
TMPEGPlayer& Component(void* component) { return *static_cast<TMPEGPlayer*>(component); }

}  // namespace

std::int32_t PriorityLevel(TPlayPriority priority) {
    for (const auto& [p, level] : kPriorityLevels)
        if (p == priority) return level;
    return 0;
}

TPlayPriority PriorityFromLevel(std::int32_t level) {
    for (const auto& [priority, l] : kPriorityLevels)
        if (l == level) return priority;
    return TPlayPriority::Normal;
}

TMPEGPlayer::TMPEGPlayer() = default;

// The timer, whose callback holds this, is released before anything else is torn down.
TMPEGPlayer::~TMPEGPlayer() {
    timer_.reset();
    if (library_ != nullptr && opened_) {
        try {
            Close();
        } catch (const TMPEGError&) {
            // Nothing is left to report to.
        }
    }
}

// Read atomically because the decoder's thread sets it while playing.
bool TMPEGPlayer::Finished() const { return std::atomic_ref<unsigned char>(finished_).load() != 0; }

void TMPEGPlayer::SetPlayerPriority(TPlayPriority value) {
    priorityLevel_ = PriorityLevel(value);
    if (library_ != nullptr) {
        decoder_.SetPriority(priorityLevel_);
        CheckDecoderError();
    }
}

void TMPEGPlayer::SetUseTimer(bool value) {
    useTimer_ = value;
    UpdateTimerInterval();
}

void TMPEGPlayer::SetTimerFreq(std::int32_t value) {
    timerFreq_ = value;
    // Zero turns the timer off, but a nonzero value does not turn it back on: SetUseTimer(true)
    // must follow.
    if (value == 0) useTimer_ = false;
    UpdateTimerInterval();
}

void TMPEGPlayer::UpdateTimerInterval() {
    if (timer_) timer_->SetInterval(useTimer_ ? timerFreq_ : 0);
}

void TMPEGPlayer::SetStreamName(const std::string& value) {
    if (opened_) Close();
    streamName_ = value;
}

TOutputDevice TMPEGPlayer::OutputDevice() const {
    return deviceCode_ != 0 ? TOutputDevice::pcmfile : TOutputDevice::wavemapper;
}

void TMPEGPlayer::SetOutputDevice(TOutputDevice value) {
    // Example: SetOutputDevice(pcmfile) while OutFilename is empty stores MPEG_DEVICE_DEFAULT, so
    // setting the file name afterwards does not switch output to the file.
    deviceCode_ = (value == TOutputDevice::pcmfile && !outFilename_.empty()) ? MPEG_DEVICE_PCMFILE
                                                                            : MPEG_DEVICE_DEFAULT;
}

void TMPEGPlayer::CheckDecoderError() {
    const std::int32_t code = decoder_.LastError();
    // The code is recorded even when zero or negative; only a positive code raises.
    lastError_ = code;
    if (code > 0) throw TMPEGError(code);
}

void TMPEGPlayer::RequireDecoder() const {
    if (library_ == nullptr) throw TMPEGError(kMpegErrorNotLoaded);
}

void TMPEGPlayer::LoadDecoder() {
    SharedLibrary library = LoadDecoderLibrary(pathToDll_);
    if (!library.Loaded()) throw TMPEGError(kCantLoadMpegLibrary, kMpegErrorNotLoaded);
    const std::optional<TDecoderExports> exports = BindDecoderExports(library);
    if (!exports) {
        library_ = nullptr;
        throw TMPEGError(kMpegErrorNotLoaded);  // the incomplete library is unloaded on the way out
    }
    decoder_ = *exports;
    // From here on the library stays loaded for the rest of the run.
    void* const loaded = library.Release();
    // A zero result from init is failure; the library was already released, so it remains loaded
    // while library_ stays null.
    if (decoder_.init() == 0) {
        // The player forgets the library, so every later call raises.
        lastError_ = decoder_.LastError();
        library_ = nullptr;
        throw TMPEGError(lastError_);
    }
    library_ = loaded;
    timer_ = std::make_unique<TTimer>();
    timer_->SetEnabled(false);
    timer_->OnTimer = [this] {
        try {
            PollPlayback();
        } catch (const TMPEGError&) {
            // A decoder that fails while polling ends the reports, not the program.
            if (timer_) timer_->SetEnabled(false);
        }
    };
    // Applies UseTimer and TimerFreq set before loading; with UseTimer true and TimerFreq 1000 the
    // interval becomes 1000 ms.
    UpdateTimerInterval();
    streamLength_ = 0;
}

void TMPEGPlayer::Open() {
    RequireDecoder();
    if (opened_) Close();
    // opened_ is false from here, so a decoder Open that raises leaves the player closed.
    opened_ = false;
    if (fromStream_) {
        decoder_.Open(nullptr, 1, &TMPEGPlayer::StreamOpened, &TMPEGPlayer::StreamClosed,
                      &TMPEGPlayer::StreamRestarted, &TMPEGPlayer::StreamRead,
                      &TMPEGPlayer::StreamSeeked, &TMPEGPlayer::StreamSized, this);
        CheckDecoderError();
    } else {
        if (streamName_.empty()) throw TMPEGError(kCantPlayNonSpecifiedStream, kMpegErrorNoStream);
        // The whole name, however long: cutting it would open another file.
        decoder_.Open(streamName_.c_str(), 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr);
        CheckDecoderError();
    }
    opened_ = true;
    // Counting starts at 1: the first Play plays and makes it 2, and any later Play while stopped
    // goes through Restart.
    playedXTimes_ = 1;
    streamLength_ = GetLength();
    if (autoPlay_) Play();
}

void TMPEGPlayer::Play() {
    RequireDecoder();
    if (paused_) {
        SetPaused(false);
        return;
    }
    if (playing_) return;
    if (!opened_) Open();
    if (!opened_) return;
    if (playedXTimes_ > 1) {
        Restart();
        return;
    }
    decoder_.SetPriority(priorityLevel_);
    CheckDecoderError();
    decoder_.SetOutputDevice(deviceCode_, outFilename_.c_str());
    CheckDecoderError();
    const std::int32_t result = decoder_.Play(startPos_, endPos_, &finished_);
    const std::int32_t code = decoder_.LastError();
    lastError_ = code;
    // A nonzero result with no positive code raises TMPEGError(0); playing_ is set only after
    // success.
    if (code > 0 || result != 0) throw TMPEGError(code > 0 ? code : 0);
    playing_ = true;
    ++playedXTimes_;
    StartPollTimer();
}

void TMPEGPlayer::Restart() {
    RequireDecoder();
    if (!opened_) throw TMPEGError(kMpegErrorIncorrectMode);
    // Cleared first so a flag left from the previous run cannot end the new one at the first poll.
    StoreFlag(finished_, 0);
    decoder_.Restart();
    CheckDecoderError();
    playing_ = true;
    ++playedXTimes_;
    StartPollTimer();
}

void TMPEGPlayer::StartPollTimer() {
    // The timer is enabled only with UseTimer on and a nonzero interval; the immediate poll
    // reports a position without waiting a full interval.
    if (useTimer_ && timer_ && timer_->Interval() != 0) {
        timer_->SetEnabled(true);
        PollPlayback();
    }
}

void TMPEGPlayer::SetPaused(bool Value) {
    RequireDecoder();
    // A finished play counts as not playing: pausing it raises, unpausing just clears paused_.
    if (!playing_ || Finished()) {
        paused_ = false;
        if (Value) throw TMPEGError(kMpegErrorIncorrectMode);
        return;
    }
    // The decoder's Pause takes 0 to pause and 1 to resume, the reverse of Value.
    decoder_.Pause(Value ? 0 : 1);
    CheckDecoderError();
    paused_ = Value;
}

void TMPEGPlayer::Stop() {
    // The state check comes before RequireDecoder, so stopping an idle player raises Incorrect
    // mode even without a library.
    if (!playing_ || Finished()) throw TMPEGError(kMpegErrorIncorrectMode);
    RequireDecoder();
    decoder_.Stop();
    CheckDecoderError();
    playing_ = false;
    paused_ = false;
}

void TMPEGPlayer::Close() {
    RequireDecoder();
    // The flags are reset before the decoder call, so a Close that raises still leaves the player
    // closed and its count at 0.
    opened_ = false;
    paused_ = false;
    playing_ = false;
    playedXTimes_ = 0;
    decoder_.Close();
    CheckDecoderError();
}

std::int32_t TMPEGPlayer::GetPlayerMode() {
    RequireDecoder();
    const std::int32_t mode = decoder_.GetPlayerMode();
    CheckDecoderError();
    return mode;
}

std::int32_t TMPEGPlayer::GetCurrentPos() {
    RequireDecoder();
    const std::int32_t pos = decoder_.GetCurrentPos();
    CheckDecoderError();
    return pos;
}

std::int32_t TMPEGPlayer::GetLength() {
    RequireDecoder();
    const std::int32_t length = decoder_.GetLength();
    CheckDecoderError();
    return length;
}

void TMPEGPlayer::PollPlayback() {
    if (!opened_ || !playing_) {
        if (timer_) timer_->SetEnabled(false);
        return;
    }
    std::int32_t pos = GetCurrentPos();
    // A position beyond the cached length reads as 0; with a length of 0, every position above 0
    // is reported as 0.
    if (pos > streamLength_) pos = 0;
    if (OnPosUpdate) OnPosUpdate(pos, streamLength_);
    if (Finished()) {
        if (timer_) timer_->SetEnabled(false);
        playing_ = false;
        if (OnPlayEnd) {
            // The flag is cleared only when a handler runs; without one, this code clears it only
            // in Restart.
            StoreFlag(finished_, 0);
            // Copy: the handler may replace OnPlayEnd, or open the next stream on this player.
            const TNotifyEvent handler = OnPlayEnd;
            handler(*this);
        }
    }
}

// The stream callbacks run on the decoder's thread, inside C code: nothing may escape them.

void TMPEGPlayer::StreamOpened(void* component, unsigned char* nonseekable, void** context) {
    TMPEGPlayer& self = Component(component);
    if (!self.OnOpenStream) {
        *context = nullptr;
        return;
    }
    // The C byte and pointer are copied into C++ types for the handler and written back
    // afterwards; a throw yields a null context.
    bool flag = *nonseekable != 0;
    void* ctx = *context;
    try {
        self.OnOpenStream(flag, ctx);
    } catch (...) {
        ctx = nullptr;
    }
    *nonseekable = flag ? 1 : 0;
    *context = ctx;
}

void TMPEGPlayer::StreamClosed(void* component, void* context) {
    TMPEGPlayer& self = Component(component);
    if (!self.OnCloseStream) return;
    try {
        self.OnCloseStream(context);
    } catch (...) {
    }
}

void TMPEGPlayer::StreamRestarted(void* component, void* context, unsigned char* res) {
    TMPEGPlayer& self = Component(component);
    // Without a handler the result is failure; with one it starts from the decoder's value, and a
    // throw turns it into failure.
    bool ok = false;
    if (self.OnRestartStream) {
        ok = *res != 0;
        try {
            self.OnRestartStream(context, ok);
        } catch (...) {
            ok = false;
        }
    }
    *res = ok ? 1 : 0;
}

void TMPEGPlayer::StreamRead(void* component, void* context, void* buffer,
                             std::uint32_t bytesToRead, std::uint32_t* bytesRead,
                             unsigned char* res) {
    TMPEGPlayer& self = Component(component);
    bool ok = false;
    std::uint32_t count = 0;
    if (self.OnReadStream) {
        ok = *res != 0;
        try {
            self.OnReadStream(context, buffer, bytesToRead, count, ok);
        } catch (...) {
            ok = false;
        }
    }
    *bytesRead = count;
    *res = ok ? 1 : 0;
}

void TMPEGPlayer::StreamSeeked(void* component, void* context, std::int32_t numBytes,
                               std::uint32_t moveMethod, std::int32_t* res) {
    TMPEGPlayer& self = Component(component);
    // -1 means failure and is returned with no handler or after a throw; otherwise the handler
    // starts from the decoder's value in res.
    std::int32_t position = -1;
    if (self.OnSeekStream) {
        position = *res;
        try {
            self.OnSeekStream(context, numBytes, moveMethod, position);
        } catch (...) {
            position = -1;
        }
    }
    *res = position;
}

void TMPEGPlayer::StreamSized(void* component, void* context, std::int32_t* res) {
    TMPEGPlayer& self = Component(component);
    std::int32_t size = -1;
    if (self.OnGetStreamSize) {
        size = *res;
        try {
            self.OnGetStreamSize(context, size);
        } catch (...) {
            size = -1;
        }
    }
    *res = size;
}
