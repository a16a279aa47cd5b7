/*
 * Plays an opened libsndfile file on one worker thread and reports the end on the main thread.
 * Open checks and keeps the file; Play starts PlayLoop, which reads 16-bit frames in chunks and
 * writes them out until the file ends, the device refuses, or Stop sets stopRequested_.
 * Notifications carry their play's generation and reach the player through a weak pointer, so a
 * destroyed player or a newer play turns them into no-ops.
 */
#include "MediaPlayer.h"

#include <algorithm>
#include <vector>

#include <sndfile.h>

#include "AudioOutput.h"
#include "RegularFile.h"
#include "MainThread.h"

namespace {
// Frames per write: about 90 ms at 44.1 kHz.
constexpr sf_count_t kChunkFrames = 4096;
}  // namespace

// Reached by queued notifications only through a weak_ptr, so it expires when the player resets
// shared_.
struct TMediaPlayer::Shared {
    TMediaPlayer* player;
    std::uint64_t generation = 0;  // of the current play; main thread only
};

struct TMediaPlayer::Sound {
    SNDFILE* file = nullptr;
    SF_INFO info{};
    AudioOutput output;
    ~Sound() {
        if (file != nullptr) sf_close(file);
    }
};

TMediaPlayer::TMediaPlayer() : shared_(std::make_shared<Shared>(Shared{this})) {}

// Joined first; once shared_ is reset, any notification still queued finds the weak pointer
// expired and does nothing.
TMediaPlayer::~TMediaPlayer() {
    StopPlayThread();
    shared_.reset();
}

void TMediaPlayer::Open() {
    Close();
    auto sound = std::make_unique<Sound>();
    // Only a regular file is played: a FIFO would block the caller, a device never end.
    const int fd = OpenRegularFile(fileName_);
    if (fd < 0) throw EMediaPlayerError("Cannot open \"" + fileName_ + "\" as a sound file");
    sound->file = sf_open_fd(fd, SFM_READ, &sound->info, SF_TRUE);  // closes fd in every case
    if (sound->file == nullptr)
        throw EMediaPlayerError("Cannot open \"" + fileName_ + "\": " + sf_strerror(nullptr));
    if (sound->info.channels <= 0 || sound->info.samplerate <= 0)
        throw EMediaPlayerError("\"" + fileName_ + "\" holds no sound");
    // sound_ is replaced only after every check passed, so a failing Open leaves the player closed
    // by the Close above.
    sound_ = std::move(sound);
    atEnd_ = false;
    mode_ = TMPModes::mpStopped;
}

void TMediaPlayer::Play() {
    if (!sound_) throw EMediaPlayerError("No sound file is open");
    if (mode_ == TMPModes::mpPlaying) return;
    StopPlayThread();
    // Only a play that reached the end rewinds; after Stop the file position is kept, so the next
    // play resumes there.
    if (atEnd_) sf_seek(sound_->file, 0, SEEK_SET);
    atEnd_ = false;
    // More than two channels play as their first two.
    const int channels = std::min(sound_->info.channels, 2);
    if (!sound_->output.OpenDefault() || !sound_->output.Start(sound_->info.samplerate, channels)) {
        sound_->output.Close();
        throw EMediaPlayerError("The sound output cannot be opened");
    }
    // The new generation makes any notification still queued from an earlier play be dropped.
    shared_->generation = ++generation_;
    stopRequested_ = false;
    endedByItself_ = false;
    mode_ = TMPModes::mpPlaying;
    playThread_ = std::thread(&TMediaPlayer::PlayLoop, this, generation_);
}

void TMediaPlayer::PlayLoop(std::uint64_t generation) {
    const int fileChannels = sound_->info.channels;
    const int channels = std::min(fileChannels, 2);
    // Example: a 6-channel file reads 4096*6 shorts per chunk and copies the first two of each
    // frame into out, 4096*2 shorts.
    std::vector<short> frames(static_cast<std::size_t>(kChunkFrames * fileChannels));
    std::vector<short> out(static_cast<std::size_t>(kChunkFrames * channels));
    bool ended = false;
    while (!stopRequested_) {
        const sf_count_t got = sf_readf_short(sound_->file, frames.data(), kChunkFrames);
        if (got <= 0) {
            ended = true;
            break;
        }
        const short* data = frames.data();
        if (channels != fileChannels) {
            for (sf_count_t f = 0; f < got; ++f)
                for (int c = 0; c < channels; ++c) out[f * channels + c] = frames[f * fileChannels + c];
            data = out.data();
        }
        // Example: 4096 stereo frames give 4096*2*2 = 16384 bytes.
        const auto bytes = static_cast<std::size_t>(got) * channels * sizeof(short);
        // A device that stops taking sound ends the play like the end of the file.
        if (!sound_->output.Write(data, bytes)) {
            ended = true;
            break;
        }
    }
    // A natural end drains the queued sound and notifies; a stop drops it and stays silent,
    // leaving Stop to notify.
    if (ended) {
        sound_->output.Drain();
        sound_->output.Close();
        atEnd_ = true;
        endedByItself_ = true;
        mode_ = TMPModes::mpStopped;
        PostNotify(generation, TMPNotifyValues::nvSuccessful);
    } else {
        sound_->output.Drop();
        sound_->output.Close();
    }
}

void TMediaPlayer::PostNotify(std::uint64_t generation, TMPNotifyValues value) {
    std::weak_ptr<Shared> target = shared_;
    PostToMainThread([target, generation, value] {
        const std::shared_ptr<Shared> shared = target.lock();
        if (!shared || shared->generation != generation) return;
        TMediaPlayer& player = *shared->player;
        player.notifyValue_ = value;
        if (player.OnNotify) {
            // A copy is called, so the handler may replace OnNotify or start the next play on this
            // player.
            const TNotifyEvent handler = player.OnNotify;
            handler(player);
        }
    });
}

void TMediaPlayer::StopPlayThread() {
    if (!playThread_.joinable()) return;
    stopRequested_ = true;
    playThread_.join();
    stopRequested_ = false;
}

void TMediaPlayer::Stop() {
    if (!playThread_.joinable()) return;
    StopPlayThread();
    mode_ = sound_ ? TMPModes::mpStopped : TMPModes::mpNotReady;
    // A play that ended by itself has already posted nvSuccessful, so no nvAborted follows it.
    if (!endedByItself_) PostNotify(generation_, TMPNotifyValues::nvAborted);
}

void TMediaPlayer::Close() {
    Stop();
    sound_.reset();
    mode_ = TMPModes::mpNotReady;
}
