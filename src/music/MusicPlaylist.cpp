/*
 * Keeps the global playlist and plays its tracks one after another through two lazily created
 * players: MP3 files through TMPEGPlayer, other files through TMediaPlayer. Each player's end
 * event calls PlayNext, which advances the playlist and starts the next track. The chain runs
 * until the playlist ends, a file is missing, or a player raises.
 */
#include "MusicPlaylist.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "MPEGPlay.h"
#include "MediaPlayer.h"
#include "Random.h"

TMyMusicSet MusicSet;
std::unique_ptr<TMPEGPlayer> MpegPlayer;
std::unique_ptr<TMediaPlayer> MediaPlayer;

namespace {

// The MediaPlayerMp3 setting given with the playlist.
bool mp3ThroughMediaPlayer = false;

constexpr std::int32_t kMpegPollInterval = 1000;  // ms

bool IsExistingFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

void CreateMpegPlayer() {
    auto player = std::make_unique<TMPEGPlayer>();
    player->SetFromStream(false);
    player->SetPlayerPriority(TPlayPriority::Normal);
    player->SetUseTimer(true);
    // UseTimer is set before TimerFreq, and both before LoadDecoder, which applies them to the
    // timer it creates.
    player->SetTimerFreq(kMpegPollInterval);
    player->SetAutoPlay(false);
    player->SetOutputDevice(TOutputDevice::wavemapper);
    player->SetStartPos(0);
    player->SetEndPos(0);
    player->SetPathToDLL("");
    player->OnPlayEnd = [](TMPEGPlayer&) { PlayNext(); };
    // Stored before loading, so after a load failure the player is kept and not created again.
    MpegPlayer = std::move(player);
    // A library that fails to load leaves the player without one: every MP3 then fails to open.
    MpegPlayer->LoadDecoder();
}

}  // namespace

bool IsMp3FileName(const std::string& File) {
    // Example: "a/Song.Mp3" has extension ".Mp3", upper-cased to ".MP3"; a name with no dot gives
    // an empty extension and false.
    const std::string extension = std::filesystem::path(File).extension().string();
    std::string upper(extension.size(), '\0');
    std::transform(extension.begin(), extension.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper == ".MP3";
}

void LoadPlaylist(const std::vector<std::string>& List, bool RandomOrder, bool Loop,
                  bool MediaPlayerMp3) {
    MusicSet.Tracks = List;
    MusicSet.RandomOrder = RandomOrder;
    MusicSet.Loop = Loop;
    mp3ThroughMediaPlayer = MediaPlayerMp3;
    Randomize();
    MusicSet.CurrentTrack.clear();
    MusicSet.TrackIndex = -1;
    MusicSet.PlayedCount = -1;
}

void ClearPlaylist() {
    if (MusicSet.Tracks) MusicSet.Tracks->clear();
    MusicSet.CurrentTrack.clear();
    MusicSet.TrackIndex = -1;
    MusicSet.PlayedCount = -1;
}

void AdvancePlaylist() {
    MusicSet.CurrentTrack.clear();
    if (!MusicSet.Tracks || MusicSet.Tracks->empty()) return;
    const auto count = static_cast<std::int32_t>(MusicSet.Tracks->size());
    if (MusicSet.RandomOrder) {
        // Random order draws with repeats: with 3 tracks and no Loop, PlayedCount goes 0, 1, 2 for
        // three draws, and the fourth advance reaches 3 and ends the list.
        ++MusicSet.PlayedCount;
        if (MusicSet.Loop || MusicSet.PlayedCount < count) {
            MusicSet.TrackIndex = Random(count);
        } else {
            MusicSet.TrackIndex = -1;
        }
    } else if (MusicSet.TrackIndex == -1) {
        MusicSet.TrackIndex = 0;
    } else {
        ++MusicSet.TrackIndex;
        // In order, 3 tracks give indexes 0, 1, 2, then 0 with Loop or -1 without.
        if (MusicSet.TrackIndex >= count) MusicSet.TrackIndex = MusicSet.Loop ? 0 : -1;
    }
    if (MusicSet.TrackIndex == -1) {
        MusicSet.CurrentTrack.clear();
        MusicSet.PlayedCount = -1;
    } else {
        MusicSet.CurrentTrack = (*MusicSet.Tracks)[static_cast<std::size_t>(MusicSet.TrackIndex)];
    }
}

void PlayNext() {
    AdvancePlaylist();
    const std::string track = MusicSet.CurrentTrack;
    // A missing file plays nothing, so no end event arrives and the music stops.
    if (!IsExistingFile(track)) return;
    if (!IsMp3FileName(track) || mp3ThroughMediaPlayer) {
        PlayThroughMci(track);
    } else {
        PlayThroughMpeg(track);
    }
}

void PlayThroughMpeg(const std::string& File) {
    try {
        if (!MpegPlayer) CreateMpegPlayer();
        MpegPlayer->SetStreamName(File);
        MpegPlayer->Open();
        MpegPlayer->Play();
    } catch (const TMPEGError&) {
        // The music stops here.
    }
}

void PlayThroughMci(const std::string& File) {
    try {
        if (!MediaPlayer) {
            MediaPlayer = std::make_unique<TMediaPlayer>();
            MediaPlayer->OnNotify = [](TMediaPlayer&) { PlayNext(); };
        }
        // Closing a running play queues nvAborted, but Play then starts a new generation, so that
        // notification is dropped instead of calling PlayNext a second time.
        MediaPlayer->Close();
        MediaPlayer->SetFileName(File);
        MediaPlayer->Open();
        MediaPlayer->Play();
    } catch (const EMediaPlayerError&) {
        // No notification will come: the music stops here.
    }
}

void StopMusic() {
    try {
        // Only a play the MPEG decoder reports as playing is stopped and closed; its errors are
        // ignored so the media player is still checked.
        if (MpegPlayer && MpegPlayer->GetPlayerMode() == MPEG_MODE_PLAYING) {
            MpegPlayer->Stop();
            MpegPlayer->Close();
        }
    } catch (const TMPEGError&) {
    }
    try {
        if (MediaPlayer && MediaPlayer->Mode() == TMPModes::mpPlaying) {
            MediaPlayer->Stop();
            MediaPlayer->Close();
        }
    } catch (const EMediaPlayerError&) {
    }
    MusicSet.CurrentTrack.clear();
}

void FreeMusicPlayers() {
    MpegPlayer.reset();
    MediaPlayer.reset();
    MusicSet = TMyMusicSet{};
}
