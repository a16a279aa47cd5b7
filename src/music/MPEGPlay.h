#pragma once
// TMPEGPlayer: a non-visual component that plays MPEG audio through the decoder library
// (mpegdll.h), loaded at run time. It keeps the play state, turns the library's error codes
// into TMPEGError, and polls the library with a timer on the main thread to report the
// position and the end of play.
//
// Every operation runs on the main thread. The decoder plays on its own thread and writes
// only the one-byte Finished flag, through the address it receives in "Play". In stream
// mode the stream events are called on the decoder's thread and must not throw.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "DecoderLibrary.h"
#include "MPEGError.h"

class TTimer;

enum class TPlayPriority { Idle, Lowest, BelowNormal, Normal, AboveNormal, Highest, TimeCritical };
enum class TOutputDevice { wavemapper, pcmfile };

// Thread priority levels: -15, -2, -1, 0, 1, 2, 15. Any other level reads as Normal.
[[nodiscard]] std::int32_t PriorityLevel(TPlayPriority priority);
[[nodiscard]] TPlayPriority PriorityFromLevel(std::int32_t level);

class TMPEGPlayer {
public:
    using TNotifyEvent = std::function<void(TMPEGPlayer& Sender)>;
    using TPosUpdateEvent = std::function<void(std::int32_t Pos, std::int32_t Len)>;
    using TOpenStreamEvent = std::function<void(bool& Nonseekable, void*& Context)>;
    using TCloseStreamEvent = std::function<void(void* Context)>;
    using TRestartStreamEvent = std::function<void(void* Context, bool& res)>;
    using TReadStreamEvent =
        std::function<void(void* Context, void* read_buffer, std::uint32_t nNumberOfBytesToRead,
                           std::uint32_t& nNumberOfBytesRead, bool& res)>;
    // MoveMethod: 0 from the start, 1 from the current position, 2 from the end; res: the
    // new position from the start, -1 on failure.
    using TSeekStreamEvent = std::function<void(void* Context, std::int32_t numbytes,
                                                std::uint32_t MoveMethod, std::int32_t& res)>;
    using TGetStreamSizeEvent = std::function<void(void* Context, std::int32_t& res)>;

    TMPEGPlayer();
    // Closes an opened stream first, so the decoder never writes to a destroyed player.
    virtual ~TMPEGPlayer();
    TMPEGPlayer(const TMPEGPlayer&) = delete;
    TMPEGPlayer& operator=(const TMPEGPlayer&) = delete;

    // Properties.
    [[nodiscard]] bool FromStream() const { return fromStream_; }
    void SetFromStream(bool value) { fromStream_ = value; }
    [[nodiscard]] TPlayPriority PlayerPriority() const { return PriorityFromLevel(priorityLevel_); }
    void SetPlayerPriority(TPlayPriority value);
    [[nodiscard]] bool UseTimer() const { return useTimer_; }
    void SetUseTimer(bool value);
    // Poll interval in ms; 0 also turns UseTimer off.
    [[nodiscard]] std::int32_t TimerFreq() const { return timerFreq_; }
    void SetTimerFreq(std::int32_t value);
    [[nodiscard]] bool AutoPlay() const { return autoPlay_; }
    void SetAutoPlay(bool value) { autoPlay_ = value; }
    [[nodiscard]] const std::string& StreamName() const { return streamName_; }
    // Closes an opened stream.
    void SetStreamName(const std::string& value);
    // pcmfile takes effect only when OutFilename is already set; see DeviceCode().
    [[nodiscard]] TOutputDevice OutputDevice() const;
    void SetOutputDevice(TOutputDevice value);
    [[nodiscard]] const std::string& OutFilename() const { return outFilename_; }
    void SetOutFilename(const std::string& value) { outFilename_ = value; }
    // Folder of the decoder library; empty: the program's folder, then the system's search.
    [[nodiscard]] const std::string& PathToDLL() const { return pathToDll_; }
    void SetPathToDLL(const std::string& value) { pathToDll_ = value; }
    // Play range in ms; EndPos 0 plays to the end.
    [[nodiscard]] std::int32_t StartPos() const { return startPos_; }
    void SetStartPos(std::int32_t value) { startPos_ = value; }
    [[nodiscard]] std::int32_t EndPos() const { return endPos_; }
    void SetEndPos(std::int32_t value) { endPos_ = value; }
    // 1 after opening, +1 at every start of play, 0 after closing.
    [[nodiscard]] std::int32_t PlayedXTimes() const { return playedXTimes_; }

    // State, read-only.
    [[nodiscard]] bool Opened() const { return opened_; }
    [[nodiscard]] bool Playing() const { return playing_; }
    [[nodiscard]] bool Paused() const { return paused_; }
    [[nodiscard]] bool Finished() const;
    // The code passed to the decoder: 2 for pcmfile with an output file name, else 0.
    [[nodiscard]] std::int32_t DeviceCode() const { return deviceCode_; }
    [[nodiscard]] bool DecoderLoaded() const { return library_ != nullptr; }
    // The code of the last decoder call checked; 0 or less = none.
    [[nodiscard]] std::int32_t LastErrorCode() const { return lastError_; }
    // The poll timer; null until the decoder is loaded.
    [[nodiscard]] const TTimer* PollTimer() const { return timer_.get(); }

    // Events.
    TOpenStreamEvent OnOpenStream;
    TCloseStreamEvent OnCloseStream;
    TRestartStreamEvent OnRestartStream;
    TGetStreamSizeEvent OnGetStreamSize;
    TSeekStreamEvent OnSeekStream;
    TReadStreamEvent OnReadStream;
    TPosUpdateEvent OnPosUpdate;
    TNotifyEvent OnPlayEnd;

    // Operations; every failure raises TMPEGError.
    void LoadDecoder();
    void Open();
    void Play();
    void Restart();
    void SetPaused(bool Value);
    void Stop();
    void Close();
    [[nodiscard]] std::int32_t GetPlayerMode();
    [[nodiscard]] std::int32_t GetCurrentPos();
    [[nodiscard]] std::int32_t GetLength();

protected:
    // Runs every TimerFreq ms while the timer is enabled.
    virtual void PollPlayback();

private:
    void CheckDecoderError();
    void RequireDecoder() const;
    void StartPollTimer();
    void UpdateTimerInterval();

    static void StreamOpened(void* component, unsigned char* nonseekable, void** context);
    static void StreamClosed(void* component, void* context);
    static void StreamRestarted(void* component, void* context, unsigned char* res);
    static void StreamRead(void* component, void* context, void* buffer, std::uint32_t bytesToRead,
                           std::uint32_t* bytesRead, unsigned char* res);
    static void StreamSeeked(void* component, void* context, std::int32_t numBytes,
                             std::uint32_t moveMethod, std::int32_t* res);
    static void StreamSized(void* component, void* context, std::int32_t* res);

    bool fromStream_ = false;
    std::int32_t priorityLevel_ = 0;
    bool useTimer_ = false;
    std::int32_t timerFreq_ = 0;  // ms
    bool autoPlay_ = false;
    std::string streamName_;
    std::string outFilename_;
    std::string pathToDll_;
    std::int32_t startPos_ = 0;
    std::int32_t endPos_ = 0;
    std::int32_t playedXTimes_ = 0;

    void* library_ = nullptr;  // none until loaded
    TDecoderExports decoder_;
    std::int32_t deviceCode_ = 0;
    bool opened_ = false;
    bool playing_ = false;
    bool paused_ = false;
    // Written by the decoder's thread through its address; read and cleared atomically.
    mutable unsigned char finished_ = 0;
    std::unique_ptr<TTimer> timer_;
    std::int32_t streamLength_ = 0;  // asked at open
    std::int32_t lastError_ = 0;
};
