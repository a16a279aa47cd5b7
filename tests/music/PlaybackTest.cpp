// The MPEG player with the real decoder library, found in the program's folder, and the
// media player.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

#include "MPEGPlay.h"
#include "MediaPlayer.h"
#include "PlaybackFixture.h"
#include "TestApplication.h"
#include "WaveFile.h"

namespace {

// Lengths and frame counts below are checked against this with tolerances.
constexpr int kToneMs = 500;  // tone.mp3: 0.5 s, mono, 44.1 kHz

using MpegPlayback = PlaybackFixture;
using MediaPlayback = PlaybackFixture;

// No SetPathToDLL, so the decoder must be found beside the test program.
TEST_F(MpegPlayback, FindsTheDecoderBesideTheProgramAndPlaysTwice) {
    TMPEGPlayer player;
    int ends = 0;
    std::vector<int> positions;
    player.OnPlayEnd = [&](TMPEGPlayer&) { ++ends; };
    player.OnPosUpdate = [&](int pos, int len) {
        EXPECT_LE(pos, len);
        positions.push_back(pos);
    };
    player.SetTimerFreq(50);
    player.SetUseTimer(true);
    player.SetStreamName(TestData("tone.mp3"));
    player.LoadDecoder();
    player.Open();
    // The decoder's length must lie within 30 ms of the tone's 500.
    EXPECT_NEAR(player.GetLength(), kToneMs, 30);

    player.Play();
    EXPECT_EQ(player.GetPlayerMode(), MPEG_MODE_PLAYING);
    ASSERT_TRUE(RunEventsUntil([&] { return ends == 1; }, 5000));
    // At least three reports over a 0.5 s play, none lower than the one before.
    EXPECT_GE(positions.size(), 3u);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));

    // A play after the end restarts from the beginning; PlayedXTimes reaches 3 after Open and two
    // plays.
    player.Play();
    EXPECT_EQ(player.PlayedXTimes(), 3);
    ASSERT_TRUE(RunEventsUntil([&] { return ends == 2; }, 5000));
    player.Close();
}

// The decoder pulls the file through the stream events; pos is the shared read position, and its
// address is the context the player hands back to each event.
TEST_F(MpegPlayback, StreamEventsFeedTheDecoder) {
    const std::string data = ReadFileBytes(TestData("tone.mp3"));
    std::size_t pos = 0;
    int closes = 0;
    TMPEGPlayer player;
    player.SetFromStream(true);
    player.OnOpenStream = [&](bool& nonseekable, void*& context) {
        nonseekable = false;
        context = &pos;
    };
    player.OnCloseStream = [&](void* context) {
        EXPECT_EQ(context, &pos);
        ++closes;
    };
    player.OnReadStream = [&](void*, void* buffer, std::uint32_t count, std::uint32_t& got, bool& res) {
        // Reads are clipped at the end of the data, so a read there gets 0 bytes.
        got = static_cast<std::uint32_t>(std::min<std::size_t>(count, data.size() - pos));
        std::memcpy(buffer, data.data() + pos, got);
        pos += got;
        res = true;
    };
    player.OnSeekStream = [&](void*, std::int32_t bytes, std::uint32_t method, std::int32_t& res) {
        // Method 0 seeks from the start, 1 from pos, any other value from the end; a target below
        // 0 or past the size leaves res as the player set it.
        const long base = method == 0 ? 0 : method == 1 ? static_cast<long>(pos) : static_cast<long>(data.size());
        const long target = base + bytes;
        if (target < 0 || target > static_cast<long>(data.size())) return;  // res stays -1
        pos = static_cast<std::size_t>(target);
        res = static_cast<std::int32_t>(target);
    };
    player.OnGetStreamSize = [&](void*, std::int32_t& res) { res = static_cast<std::int32_t>(data.size()); };
    int ends = 0;
    player.OnPlayEnd = [&](TMPEGPlayer&) { ++ends; };
    player.SetTimerFreq(20);
    player.SetUseTimer(true);
    player.SetOutFilename(Path("out.wav"));
    // Decoding into a PCM file lets the output be checked after the play.
    player.SetOutputDevice(TOutputDevice::pcmfile);
    player.LoadDecoder();
    player.Open();
    player.Play();
    ASSERT_TRUE(RunEventsUntil([&] { return ends == 1; }, 5000));
    player.Close();
    // The close event must come once, from Close.
    EXPECT_EQ(closes, 1);

    const std::optional<WaveSound> wave = ReadWaveFile(Path("out.wav"));
    ASSERT_TRUE(wave);
    // 0.5 s at 44.1 kHz is 22050 frames, allowed to differ by 1152; an RMS above 1000 shows the
    // output is not silence.
    EXPECT_NEAR(static_cast<double>(wave->Frames()), 44100 * kToneMs / 1000.0, 1152);
    EXPECT_GT(wave->Rms(), 1000.0);
}

TEST_F(MediaPlayback, OpenRaisesForAFileItCannotPlay) {
    TMediaPlayer player;
    // Close with nothing open must not raise.
    player.Close();  // nothing open: harmless
    WriteFileBytes(Path("noise.wav"), "not a sound file");
    WriteFileBytes(Path("empty.wav"), "");
    const std::string whole = ReadFileBytes(TestData("tone.wav"));
    WriteFileBytes(Path("header-only.wav"), whole.substr(0, 20));
    // Names of no regular file: a FIFO must not block the opener, a device not be read forever.
    ASSERT_EQ(::mkfifo(Path("fifo.wav").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", Path("zero.wav"));
    std::filesystem::create_directory(Path("folder.wav"));
    for (const std::string& file : {Path("missing.wav"), Path("noise.wav"), Path("empty.wav"),
                                    Path("header-only.wav"), Path("fifo.wav"), Path("zero.wav"),
                                    Path("folder.wav")}) {
        player.SetFileName(file);
        // Each failed Open must leave the player not ready, and Play afterwards must raise too.
        EXPECT_THROW(player.Open(), EMediaPlayerError) << file;
        EXPECT_EQ(player.Mode(), TMPModes::mpNotReady);
    }
    EXPECT_THROW(player.Play(), EMediaPlayerError);
}

TEST_F(MediaPlayback, NotifiesAtTheEndAndPlaysAgainFromTheStart) {
    TMediaPlayer player;
    std::vector<TMPNotifyValues> notes;
    player.OnNotify = [&](TMediaPlayer& sender) { notes.push_back(sender.NotifyValue()); };
    // The same player plays both formats in turn; each end notifies success, returns to stopped,
    // and a second Play starts again.
    for (const char* tone : {"tone.wav", "tone.mp3"}) {
        notes.clear();
        player.SetFileName(TestData(tone));
        player.Open();
        EXPECT_EQ(player.Mode(), TMPModes::mpStopped);
        player.Play();
        EXPECT_EQ(player.Mode(), TMPModes::mpPlaying);
        ASSERT_TRUE(RunEventsUntil([&] { return notes.size() == 1; }, 5000)) << tone;
        EXPECT_EQ(notes[0], TMPNotifyValues::nvSuccessful);
        EXPECT_EQ(player.Mode(), TMPModes::mpStopped);

        player.Play();
        EXPECT_EQ(player.Mode(), TMPModes::mpPlaying);
        ASSERT_TRUE(RunEventsUntil([&] { return notes.size() == 2; }, 5000)) << tone;
        player.Close();
    }
}

TEST_F(MediaPlayback, StopNotifiesOnceThatThePlayWasCutShort) {
    TMediaPlayer player;
    std::vector<TMPNotifyValues> notes;
    player.OnNotify = [&](TMediaPlayer& sender) { notes.push_back(sender.NotifyValue()); };
    player.SetFileName(TestData("tone.wav"));
    player.Open();
    player.Play();
    player.Stop();
    EXPECT_EQ(player.Mode(), TMPModes::mpStopped);
    // A second Stop adds no notification; the 500 ms wait would show a late one.
    player.Stop();  // nothing plays: harmless
    RunEventsFor(500);
    EXPECT_EQ(notes, std::vector<TMPNotifyValues>{TMPNotifyValues::nvAborted});
}

TEST_F(MediaPlayback, ANewPlaySupersedesAQueuedNotification) {
    TMediaPlayer player;
    std::vector<TMPNotifyValues> notes;
    player.OnNotify = [&](TMediaPlayer& sender) { notes.push_back(sender.NotifyValue()); };
    player.SetFileName(TestData("tone.wav"));
    player.Open();
    player.Play();
    player.Stop();
    // The first play's queued aborted notification is dropped; only the second play's successful
    // end arrives.
    player.Play();  // before the event loop delivered the first play's notification
    ASSERT_TRUE(RunEventsUntil([&] { return !notes.empty(); }, 5000));
    RunEventsFor(100);
    EXPECT_EQ(notes, std::vector<TMPNotifyValues>{TMPNotifyValues::nvSuccessful});
}

}  // namespace
