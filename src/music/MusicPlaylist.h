#pragma once
// Background music: a playlist over the music list, walked in order or at random, once or in
// a loop, each track played by one of two players. MP3 files go to the MPEG player, unless
// MediaPlayerMp3 sends them to the media player; every other file goes to the media player.
// A player's end-of-track event starts the next track. Failures never leave this unit: the
// music simply stops.
//
// The show's entry points:
//   starting (when PlayMusic is true and the list is not empty):
//       StopMusic(); LoadPlaylist(Music, RandomMusic, LoopMusic, MediaPlayerMp3); PlayNext();
//   closing, in this order: ClearPlaylist(); StopMusic();
//       (stopping a track raises its end-of-track event; the emptied playlist then starts
//       nothing)
//   end of the program, before the application object goes: FreeMusicPlayers().
// All on the main thread, whose event loop delivers the players' events.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TMPEGPlayer;
class TMediaPlayer;

struct TMyMusicSet {
    std::optional<std::vector<std::string>> Tracks;  // full paths; created on first use
    bool RandomOrder = false;
    bool Loop = false;
    std::string CurrentTrack;     // the track chosen last; empty when none
    std::int32_t TrackIndex = -1;  // of CurrentTrack in Tracks; -1 when none
    std::int32_t PlayedCount = -1;  // random picks made minus one; -1 after loading
};

extern TMyMusicSet MusicSet;
// Created at the first track that needs them, kept until FreeMusicPlayers.
extern std::unique_ptr<TMPEGPlayer> MpegPlayer;
extern std::unique_ptr<TMediaPlayer> MediaPlayer;

// Copies List into the playlist and reseeds the random generator from the clock.
// MediaPlayerMp3: MP3 files go to the media player too.
void LoadPlaylist(const std::vector<std::string>& List, bool RandomOrder, bool Loop,
                  bool MediaPlayerMp3);
void ClearPlaylist();
// Chooses the next track into CurrentTrack: empty when the playlist has ended.
void AdvancePlaylist();
// Advances and plays CurrentTrack; a missing file ends the music.
void PlayNext();
void PlayThroughMpeg(const std::string& File);
void PlayThroughMci(const std::string& File);
// Stops whichever player plays; CurrentTrack becomes empty.
void StopMusic();
// Destroys both players and releases the playlist.
void FreeMusicPlayers();

// True when the file name's extension, in any letter case, is ".mp3".
[[nodiscard]] bool IsMp3FileName(const std::string& File);
