// The playlist: track order, player choice, and how the music ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MPEGPlay.h"
#include "MediaPlayer.h"
#include "MusicPlaylist.h"
#include "PlaybackFixture.h"
#include "Random.h"
#include "TestApplication.h"
#include "WaveFile.h"

namespace {

// Which player plays which file, by file name: "mpeg:x.mp3", "mci:y.wav"; "" when none plays.
std::string NowPlaying() {
    // The MPEG player is checked first, so when both play only it is reported.
    if (MpegPlayer && MpegPlayer->Playing())
        return "mpeg:" + std::filesystem::path(MpegPlayer->StreamName()).filename().string();
    if (MediaPlayer && MediaPlayer->Mode() == TMPModes::mpPlaying)
        return "mci:" + std::filesystem::path(MediaPlayer->FileName()).filename().string();
    return "";
}

// Runs the event loop until `done`, noting every start of play.
class PlayRecorder {
public:
    // Note runs before done on each pass, so the last state is recorded before the loop stops.
    bool RunUntil(const std::function<bool()>& done, int timeoutMs) {
        return RunEventsUntil(
            [&] {
                Note();
                return done();
            },
            timeoutMs);
    }
    void Note() {
        const std::string now = NowPlaying();
        // A file is added only when the name changes to a non-empty one, so the same file played
        // twice in a row counts twice only if a pass saw nothing playing between.
        if (now != last_ && !now.empty()) plays.push_back(now);
        last_ = now;
    }
    std::vector<std::string> plays;

private:
    std::string last_;
};

// Ended means no current track and no player playing; either alone is not enough.
bool MusicHasEnded() { return MusicSet.CurrentTrack.empty() && NowPlaying().empty(); }

class MusicPlaylistTest : public PlaybackFixture {
protected:
    void TearDown() override {
        // Seed reset first, so a fixed seed never leaks into later tests, even when the base
        // TearDown fails.
        FixRandomSeed(std::nullopt);
        PlaybackFixture::TearDown();
    }
};

TEST_F(MusicPlaylistTest, TrackOrderForEachOrderAndLoopSetting) {
    struct Case {
        bool randomOrder;
        bool loop;
        std::vector<std::string> expected;  // CurrentTrack after each AdvancePlaylist
    };
    // Random picks come from the generator seeded with 2: once, exactly three picks (one
    // repeated) and then silence; looping, picks for ever.
    const std::vector<Case> cases = {
        {false, false, {"a", "b", "c", ""}},
        {false, true, {"a", "b", "c", "a", "b", "c", "a"}},
        {true, false, {"a", "c", "c", ""}},
        {true, true, {"a", "c", "c", "b", "a", "a", "b"}},
    };
    FixRandomSeed(2);
    for (const Case& c : cases) {
        LoadPlaylist({"a", "b", "c"}, c.randomOrder, c.loop, false);
        // A fresh list starts before its first track, with index and count both -1.
        EXPECT_EQ(MusicSet.TrackIndex, -1);
        EXPECT_EQ(MusicSet.PlayedCount, -1);
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            AdvancePlaylist();
            seen.push_back(MusicSet.CurrentTrack);
            if (!MusicSet.CurrentTrack.empty()) {
                // The current track always matches the entry at TrackIndex.
                EXPECT_EQ((*MusicSet.Tracks)[static_cast<std::size_t>(MusicSet.TrackIndex)],
                          MusicSet.CurrentTrack);
            }
        }
        EXPECT_EQ(seen, c.expected) << "random " << c.randomOrder << ", loop " << c.loop;
        // Running off the end of a non-looping list sets index and count back to -1.
        if (c.expected.back().empty()) {
            EXPECT_EQ(MusicSet.TrackIndex, -1);
            EXPECT_EQ(MusicSet.PlayedCount, -1);
        }
    }
}

TEST_F(MusicPlaylistTest, ClearingTheListLeavesNothingToPlay) {
    LoadPlaylist({"a", "b"}, false, true, false);
    AdvancePlaylist();
    ClearPlaylist();
    EXPECT_TRUE(MusicSet.CurrentTrack.empty());
    EXPECT_EQ(MusicSet.TrackIndex, -1);
    // Even with looping on, advancing a cleared list finds nothing.
    AdvancePlaylist();
    EXPECT_TRUE(MusicSet.CurrentTrack.empty());
}

TEST_F(MusicPlaylistTest, Mp3ExtensionInAnyCase) {
    // The extension is compared without case and only as the last one, so "a.mp3.wav" and a folder
    // named "m.mp3" do not count.
    for (const char* name : {"/m/a.mp3", "/m/a.MP3", "/m/a.Mp3", "a.mP3"}) EXPECT_TRUE(IsMp3FileName(name)) << name;
    for (const char* name : {"/m/a.wav", "/m/mp3", "/m/a.mp3.wav", "/m.mp3/a", "/m/a.mp4"})
        EXPECT_FALSE(IsMp3FileName(name)) << name;
}

TEST_F(MusicPlaylistTest, AnEmptyListCreatesNoPlayer) {
    LoadPlaylist({}, false, true, false);
    // PlayNext on an empty list creates neither player.
    PlayNext();
    EXPECT_FALSE(MpegPlayer);
    EXPECT_FALSE(MediaPlayer);
    EXPECT_TRUE(MusicSet.CurrentTrack.empty());
}

TEST_F(MusicPlaylistTest, EachFileGoesToItsPlayer) {
    struct Case {
        bool mediaPlayerMp3;
        std::vector<std::string> expected;
    };
    // MediaPlayerMp3 sends mp3 files, whatever the case of ".Mp3", to the media player instead of
    // the MPEG player.
    const std::vector<Case> cases = {
        {false, {"mpeg:x.mp3", "mci:y.wav", "mpeg:z.Mp3"}},
        {true, {"mci:x.mp3", "mci:y.wav", "mci:z.Mp3"}},
    };
    const std::vector<std::string> list = {CopyTone("tone.mp3", "x.mp3"), CopyTone("tone.wav", "y.wav"),
                                           CopyTone("tone.mp3", "z.Mp3")};
    for (const Case& c : cases) {
        LoadPlaylist(list, false, false, c.mediaPlayerMp3);
        PlayRecorder recorder;
        PlayNext();
        EXPECT_TRUE(recorder.RunUntil(MusicHasEnded, 10000));
        EXPECT_EQ(recorder.plays, c.expected) << "MediaPlayerMp3 " << c.mediaPlayerMp3;
        if (c.mediaPlayerMp3) {
            EXPECT_FALSE(MpegPlayer);
        }
        // Players are freed between cases, so the second case starts with neither player.
        FreeMusicPlayers();
    }
}

TEST_F(MusicPlaylistTest, OneTrackLoopingStartsAgainEachTimeItEnds) {
    LoadPlaylist({CopyTone("tone.wav", "only.wav")}, false, true, false);
    PlayRecorder recorder;
    PlayNext();
    // Three plays of the one file means it restarted twice after ending.
    EXPECT_TRUE(recorder.RunUntil([&] { return recorder.plays.size() == 3; }, 5000));
    EXPECT_EQ(recorder.plays, std::vector<std::string>(3, "mci:only.wav"));
    ClearPlaylist();
    StopMusic();
}

TEST_F(MusicPlaylistTest, ClosingDuringATrackStartsNothingFurther) {
    for (const char* tone : {"tone.wav", "tone.mp3"}) {
        const std::string extension = std::filesystem::path(tone).extension().string();
        LoadPlaylist({CopyTone(tone, "first" + extension), CopyTone(tone, "second" + extension)}, false,
                     true, false);
        PlayRecorder recorder;
        PlayNext();
        ASSERT_TRUE(recorder.RunUntil([&] { return !recorder.plays.empty(); }, 2000)) << tone;

        // The show's closing order.
        ClearPlaylist();
        StopMusic();
        EXPECT_TRUE(MusicSet.CurrentTrack.empty());
        // Longer than the MPEG player's poll interval and the tone, so a stray end would show.
        recorder.RunUntil([] { return false; }, 1300);
        // Only the first track ever started.
        EXPECT_EQ(recorder.plays, std::vector<std::string>{recorder.plays.front()}) << tone;
        EXPECT_EQ(NowPlaying(), "") << tone;
        if (MediaPlayer) {
            // Stopping mid-track leaves the media player's last notification as aborted, not
            // successful.
            EXPECT_EQ(MediaPlayer->NotifyValue(), TMPNotifyValues::nvAborted);
        }
        FreeMusicPlayers();
    }
}

TEST_F(MusicPlaylistTest, AVanishedFileEndsTheMusic) {
    const std::string gone = CopyTone("tone.wav", "gone.wav");
    LoadPlaylist({CopyTone("tone.wav", "a.wav"), gone, CopyTone("tone.wav", "c.wav")}, false, false,
                 false);
    std::filesystem::remove(gone);
    PlayRecorder recorder;
    PlayNext();
    // The playlist reaches the removed file, and the extra 600 ms shows nothing starts after it,
    // so c.wav never plays.
    EXPECT_TRUE(recorder.RunUntil([&] { return MusicSet.CurrentTrack == gone; }, 5000));
    recorder.RunUntil([] { return false; }, 600);
    EXPECT_EQ(recorder.plays, std::vector<std::string>{"mci:a.wav"});
    EXPECT_EQ(NowPlaying(), "");
}

TEST_F(MusicPlaylistTest, AFileThatCannotBePlayedEndsTheMusic) {
    const std::string broken = Path("broken.wav");
    WriteFileBytes(broken, "no sound in here");
    LoadPlaylist({broken, CopyTone("tone.wav", "b.wav")}, false, false, false);
    PlayRecorder recorder;
    PlayNext();
    // A file that cannot be opened stays current and nothing plays, not even b.wav.
    recorder.RunUntil([] { return false; }, 600);
    EXPECT_TRUE(recorder.plays.empty());
    EXPECT_EQ(MusicSet.CurrentTrack, broken);
}

}  // namespace
