// The MPEG player component against a recording stand-in of the decoder library.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

#include "MPEGPlay.h"
#include "TestApplication.h"
#include "Timer.h"

namespace {

// Opens the same decoder file the tests point the player at; dlopen returns one handle for one
// path, so the Fake* controls steer the very library state the player calls. The handle is null
// when loading fails, which SetUp asserts before any Get.
struct Fake {
    void* handle = dlopen(FAKE_DECODER_DIR "/mpegdll.so", RTLD_NOW | RTLD_LOCAL);
    template <typename Fn>
    Fn Get(const char* name) const {
        // dlsym's result is called without a check, so a misspelt control name crashes the test.
        return reinterpret_cast<Fn>(dlsym(handle, name));
    }
    void Reset() const { Get<void (*)()>("FakeReset")(); }
    std::string Log() const { return Get<const char* (*)()>("FakeCallLog")(); }
    void ClearLog() const { Get<void (*)()>("FakeClearLog")(); }
    void Fail(const char* name, int code) const { Get<void (*)(const char*, int)>("FakeFail")(name, code); }
    void SetInitResult(int r) const { Get<void (*)(int)>("FakeSetInitResult")(r); }
    void SetPlayResult(int r) const { Get<void (*)(int)>("FakeSetPlayResult")(r); }
    void Finish() const { Get<void (*)()>("FakeFinish")(); }
    int LastDevice() const { return Get<int (*)()>("FakeLastDevice")(); }
    std::string LastOutFile() const { return Get<const char* (*)()>("FakeLastOutFile")(); }
    std::string LastOpenName() const { return Get<const char* (*)()>("FakeLastOpenName")(); }
};

// One Fake for the whole test binary, opened on first use and never closed, so the library stays
// resident between tests and SetUp only needs FakeReset.
const Fake& TheFake() {
    static const Fake fake;
    return fake;
}

// Each search restarts one past the last hit, so every occurrence is counted: in "Play(0,0)
// Play(0,0) " the call "Play(" counts 2.
int Count(const std::string& log, const std::string& call) {
    int n = 0;
    for (std::size_t at = log.find(call); at != std::string::npos; at = log.find(call, at + 1)) ++n;
    return n;
}

// Exposes PollPlayback so a test can run the end check itself instead of waiting for the poll
// timer.
class TestablePlayer : public TMPEGPlayer {
public:
    using TMPEGPlayer::PollPlayback;
};

// Runs f and answers the TMPEGError it raises; fails the test when it raises none.
template <typename F>
TMPEGError RaisedBy(F f) {
    // Answers a copy of the raised error; with none raised the failure is non-fatal and code 255
    // comes back so the caller's own checks still run.
    try {
        f();
    } catch (const TMPEGError& e) {
        return e;
    }
    ADD_FAILURE() << "no TMPEGError raised";
    return TMPEGError("none", 255);
}

class MPEGPlayTest : public ::testing::Test {
protected:
    // The handle is asserted before Reset because Reset calls through dlsym on it.
    void SetUp() override {
        EnsureTestApplication();
        ASSERT_NE(TheFake().handle, nullptr) << dlerror();
        TheFake().Reset();
        // Makes LoadDecoder find the Fake's library rather than the real decoder.
        player.SetPathToDLL(FAKE_DECODER_DIR);
        player.SetStreamName("/music/track.mp3");
        player.OnPlayEnd = [this](TMPEGPlayer&) { ++playEnds; };
    }

    // Clears the log after loading and opening, so later expectations start empty instead of with
    // "init Open(0) GetLength ".
    void LoadAndOpen() {
        player.LoadDecoder();
        player.Open();
        TheFake().ClearLog();
    }

    TestablePlayer player;
    int playEnds = 0;
};

// An absolute PathToDLL is used alone, a relative one is joined to the program folder, and a
// trailing slash is never doubled; "codecs" with no program folder yields no candidate, and the
// bare "mpegdll.so" leaves the search to the loader.
TEST(DecoderLibraryPath, CandidatesNeverUseTheCurrentFolder) {
    struct Case {
        std::string pathToDll;
        std::string programFolder;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"", "/opt/show/", {"/opt/show/mpegdll.so", "mpegdll.so"}},
        {"", "/opt/show", {"/opt/show/mpegdll.so", "mpegdll.so"}},
        {"", "", {"mpegdll.so"}},
        {"/usr/lib/zelvo", "/opt/show/", {"/usr/lib/zelvo/mpegdll.so"}},
        {"/usr/lib/zelvo/", "/opt/show/", {"/usr/lib/zelvo/mpegdll.so"}},
        {"codecs", "/opt/show/", {"/opt/show/codecs/mpegdll.so"}},
        {"codecs/", "/opt/show/", {"/opt/show/codecs/mpegdll.so"}},
        // A relative folder with no program folder to anchor it is not tried at all.
        {"codecs", "", {}},
        {"", "relative/", {"mpegdll.so"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecoderLibraryCandidates(c.pathToDll, c.programFolder), c.expected)
            << "PathToDLL \"" << c.pathToDll << "\", program folder \"" << c.programFolder << "\"";
}

// The seven priorities map to levels both ways; any other level, even one between named levels
// like 7 or beyond them like -16, maps back to Normal.
TEST(PlayPriority, MapsToThreadLevelsAndBack) {
    const std::vector<std::pair<TPlayPriority, int>> levels = {
        {TPlayPriority::Idle, -15},       {TPlayPriority::Lowest, -2},
        {TPlayPriority::BelowNormal, -1}, {TPlayPriority::Normal, 0},
        {TPlayPriority::AboveNormal, 1},  {TPlayPriority::Highest, 2},
        {TPlayPriority::TimeCritical, 15},
    };
    for (const auto& [priority, level] : levels) {
        EXPECT_EQ(PriorityLevel(priority), level);
        EXPECT_EQ(PriorityFromLevel(level), priority);
    }
    for (const int other : {-16, -3, 3, 7, 14, 16}) EXPECT_EQ(PriorityFromLevel(other), TPlayPriority::Normal);
}

// Codes 0 to 5 have fixed messages; an unknown code such as 9 keeps its code and puts the number
// in the message, while 300 is reported as 255.
TEST(MPEGError, MessagesByCode) {
    const std::vector<std::pair<int, std::string>> messages = {
        {0, "MPEG library not loaded"}, {1, "Internal decoder error"},
        {2, "Incorrect mode"},          {3, "Input stream error"},
        {4, "Input stream is non-seekable"}, {5, "Output device failure"},
    };
    for (const auto& [code, message] : messages) {
        const TMPEGError error(code);
        EXPECT_STREQ(error.what(), message.c_str());
        EXPECT_EQ(error.ErrorCode(), code);
    }
    EXPECT_EQ(TMPEGError(9).ErrorCode(), 9);
    EXPECT_NE(std::string(TMPEGError(9).what()).find('9'), std::string::npos);
    EXPECT_EQ(TMPEGError(300).ErrorCode(), 255);
}

// A missing file has its own message yet the same code 0 as an unloaded library.
TEST_F(MPEGPlayTest, MissingLibraryCannotBeLoaded) {
    player.SetPathToDLL("/nonexistent/folder");
    const TMPEGError error = RaisedBy([&] { player.LoadDecoder(); });
    EXPECT_STREQ(error.what(), "Can't load MPEG library");
    EXPECT_EQ(error.ErrorCode(), 0);
    EXPECT_FALSE(player.DecoderLoaded());
}

// RTLD_NOLOAD answers null only when the file is no longer resident, proving LoadDecoder released
// the incomplete library after refusing it.
TEST_F(MPEGPlayTest, LibraryWithoutOneExportIsReleasedAndRefused) {
    const std::string incomplete = INCOMPLETE_DECODER_DIR "/mpegdll.so";
    player.SetPathToDLL(INCOMPLETE_DECODER_DIR);
    const TMPEGError error = RaisedBy([&] { player.LoadDecoder(); });
    EXPECT_STREQ(error.what(), "MPEG library not loaded");
    EXPECT_EQ(error.ErrorCode(), 0);
    EXPECT_FALSE(player.DecoderLoaded());
    EXPECT_EQ(dlopen(incomplete.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library was kept";
    EXPECT_STREQ(RaisedBy([&] { player.Open(); }).what(), "MPEG library not loaded");
}

// A failed init leaves the player unloaded, so each later operation raises "not loaded" with code
// 0 rather than the init's code 1.
TEST_F(MPEGPlayTest, DecoderThatFailsInitLeavesNoLibrary) {
    TheFake().SetInitResult(0);
    const TMPEGError error = RaisedBy([&] { player.LoadDecoder(); });
    EXPECT_STREQ(error.what(), "Internal decoder error");
    EXPECT_EQ(error.ErrorCode(), 1);
    EXPECT_FALSE(player.DecoderLoaded());
    for (const auto& operation : std::vector<std::function<void()>>{
             [&] { player.Open(); }, [&] { player.Play(); }, [&] { player.Close(); },
             [&] { (void)player.GetPlayerMode(); }, [&] { (void)player.GetLength(); }}) {
        const TMPEGError later = RaisedBy(operation);
        EXPECT_STREQ(later.what(), "MPEG library not loaded");
        EXPECT_EQ(later.ErrorCode(), 0);
    }
}

// Open passes fromStream 0 and then asks the length; PlayedXTimes is already 1 after Open.
TEST_F(MPEGPlayTest, OpenPassesTheFileAndAsksTheLength) {
    player.LoadDecoder();
    player.Open();
    EXPECT_EQ(TheFake().Log(), "init Open(0) GetLength ");
    EXPECT_EQ(TheFake().LastOpenName(), "/music/track.mp3");
    EXPECT_TRUE(player.Opened());
    EXPECT_EQ(player.PlayedXTimes(), 1);

    // Code 254 is reserved for an open without a stream name.
    player.SetStreamName("");
    EXPECT_FALSE(player.Opened()) << "a new stream name closes the open stream";
    const TMPEGError error = RaisedBy([&] { player.Open(); });
    EXPECT_STREQ(error.what(), "Can't play non-specified stream");
    EXPECT_EQ(error.ErrorCode(), 254);
}

TEST_F(MPEGPlayTest, DecoderErrorsBecomeExceptionsWithTheirCodes) {
    player.LoadDecoder();
    TheFake().Fail("Open", 3);
    TMPEGError error = RaisedBy([&] { player.Open(); });
    EXPECT_STREQ(error.what(), "Input stream error");
    EXPECT_EQ(error.ErrorCode(), 3);
    EXPECT_FALSE(player.Opened());

    // FakeReset clears only the library's state and the armed failure; the player stays loaded, so
    // Open can succeed now.
    TheFake().Reset();
    player.Open();
    TheFake().Fail("Play", 5);
    error = RaisedBy([&] { player.Play(); });
    EXPECT_STREQ(error.what(), "Output device failure");
    EXPECT_EQ(error.ErrorCode(), 5);
    EXPECT_FALSE(player.Playing());

    // A failed "Play" without an error code still fails, with message 0.
    TheFake().Reset();
    // Play returns 1 while LastError stays 0, so the player raises with code 0.
    TheFake().SetPlayResult(1);
    error = RaisedBy([&] { player.Play(); });
    EXPECT_STREQ(error.what(), "MPEG library not loaded");
    EXPECT_EQ(error.ErrorCode(), 0);
}

// A priority set before loading is sent just before Play, after LoadAndOpen cleared the log; the
// default device goes out as SetOutputDevice(0), and PlayedXTimes counts Open and Play, giving 2.
TEST_F(MPEGPlayTest, PlayTellsPriorityDeviceAndRange) {
    player.SetPlayerPriority(TPlayPriority::BelowNormal);
    player.SetStartPos(250);
    player.SetEndPos(4000);
    LoadAndOpen();
    player.Play();
    EXPECT_EQ(TheFake().Log(), "SetPriority(-1) SetOutputDevice(0) Play(250,4000) ");
    EXPECT_TRUE(player.Playing());
    EXPECT_EQ(player.PlayedXTimes(), 2);

    TheFake().ClearLog();
    // Once loaded, a new priority reaches the library at once.
    player.SetPlayerPriority(TPlayPriority::Highest);
    EXPECT_EQ(TheFake().Log(), "SetPriority(2) ");
    EXPECT_EQ(player.PlayerPriority(), TPlayPriority::Highest);
}

// The end is driven by PollPlayback directly, so the test does not depend on the timer firing.
TEST_F(MPEGPlayTest, SecondPlayAfterTheEndGoesThroughRestart) {
    player.SetTimerFreq(1000);
    player.SetUseTimer(true);
    LoadAndOpen();
    player.Play();
    // Play while playing makes no library call, so "Play(" appears once.
    player.Play();  // already playing: nothing
    EXPECT_EQ(Count(TheFake().Log(), "Play("), 1);

    // FakeFinish sets the flag that Play handed over, and the poll reports the end once and clears
    // it.
    TheFake().Finish();
    player.PollPlayback();
    EXPECT_EQ(playEnds, 1);
    EXPECT_FALSE(player.Playing());
    EXPECT_FALSE(player.Finished()) << "the end was reported, so the flag is cleared";

    TheFake().ClearLog();
    // After an end, Play goes through Restart, not Play; PlayedXTimes runs 1 at Open, 2 at the
    // first Play, 3 now.
    player.Play();
    EXPECT_EQ(Count(TheFake().Log(), "Restart"), 1);
    EXPECT_EQ(Count(TheFake().Log(), "Play("), 0);
    EXPECT_TRUE(player.Playing());
    EXPECT_EQ(player.PlayedXTimes(), 3);

    TheFake().Finish();
    player.PollPlayback();
    EXPECT_EQ(playEnds, 2);
}

TEST_F(MPEGPlayTest, StopWhenNothingPlaysIsIncorrectMode) {
    // The mode is checked before the library.
    TMPEGError error = RaisedBy([&] { player.Stop(); });
    EXPECT_STREQ(error.what(), "Incorrect mode");
    EXPECT_EQ(error.ErrorCode(), 2);

    LoadAndOpen();
    error = RaisedBy([&] { player.Stop(); });
    EXPECT_EQ(error.ErrorCode(), 2);

    // After FakeFinish the player refuses Stop itself, so the library's Stop is never called.
    player.Play();
    TheFake().Finish();
    error = RaisedBy([&] { player.Stop(); });
    EXPECT_EQ(error.ErrorCode(), 2) << "a finished play cannot be stopped";
    EXPECT_EQ(Count(TheFake().Log(), "Stop"), 0);
}

// SetPaused(true) sends Pause(0), so Pause's argument is the resume flag; Close sets PlayedXTimes
// back to 0, and the default range goes out as Play(0,0).
TEST_F(MPEGPlayTest, StopAndCloseEndThePlay) {
    LoadAndOpen();
    player.Play();
    player.SetPaused(true);
    player.Stop();
    EXPECT_FALSE(player.Playing());
    EXPECT_FALSE(player.Paused());
    player.Close();
    EXPECT_FALSE(player.Opened());
    EXPECT_EQ(player.PlayedXTimes(), 0);
    EXPECT_EQ(TheFake().Log(), "SetPriority(0) SetOutputDevice(0) Play(0,0) Pause(0) Stop Close ");
}

TEST_F(MPEGPlayTest, PausingNeedsAPlay) {
    LoadAndOpen();
    // Pausing with nothing playing raises code 2.
    EXPECT_EQ(RaisedBy([&] { player.SetPaused(true); }).ErrorCode(), 2);
    player.SetPaused(false);  // resuming what does not play is quietly nothing
    EXPECT_EQ(TheFake().Log(), "");

    player.Play();
    TheFake().ClearLog();
    player.SetPaused(true);
    EXPECT_TRUE(player.Paused());
    // Play while paused resumes with Pause(1) instead of a new Play.
    player.Play();  // resumes
    EXPECT_FALSE(player.Paused());
    EXPECT_EQ(TheFake().Log(), "Pause(0) Pause(1) ");
}

// Play reports a position at once with the library's fixed 1234 and 5000; after FakeFinish the
// timer's poll fires OnPlayEnd and turns the timer off.
TEST_F(MPEGPlayTest, PollReportsPositionAndTheEndOnTheTimer) {
    std::vector<std::pair<int, int>> reports;
    player.OnPosUpdate = [&](int pos, int len) { reports.emplace_back(pos, len); };
    player.SetTimerFreq(20);
    player.SetUseTimer(true);
    LoadAndOpen();
    player.Play();
    ASSERT_FALSE(reports.empty()) << "Play polls once at once";
    EXPECT_EQ(reports.front(), std::make_pair(1234, 5000));
    ASSERT_TRUE(player.PollTimer()->Enabled());

    TheFake().Finish();
    EXPECT_TRUE(RunEventsUntil([&] { return playEnds == 1; }, 5000));
    EXPECT_FALSE(player.PollTimer()->Enabled());
    EXPECT_FALSE(player.Playing());
}

// A zero frequency switches UseTimer off even when it was set first, and the interval is 0, so the
// end is never polled.
TEST_F(MPEGPlayTest, TimerFreqZeroMeansNoPollingAndNoEnd) {
    int reports = 0;
    player.OnPosUpdate = [&](int, int) { ++reports; };
    player.SetUseTimer(true);
    player.SetTimerFreq(0);
    EXPECT_FALSE(player.UseTimer());
    LoadAndOpen();
    EXPECT_EQ(player.PollTimer()->Interval(), 0);
    player.Play();
    TheFake().Finish();
    RunEventsFor(100);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(playEnds, 0);
    EXPECT_TRUE(player.Playing()) << "nobody noticed the end";
}

TEST_F(MPEGPlayTest, PcmFileNeedsAnOutputFileName) {
    struct Case {
        std::string outFilename;
        int expectedCode;
    };
    // With no file name pcmfile falls back to wavemapper, code 0; with one it keeps code 2.
    for (const Case& c : std::vector<Case>{{"", 0}, {"/tmp/out.wav", 2}}) {
        TestablePlayer p;
        p.SetOutFilename(c.outFilename);
        p.SetOutputDevice(TOutputDevice::pcmfile);
        EXPECT_EQ(p.DeviceCode(), c.expectedCode) << c.outFilename;
        EXPECT_EQ(p.OutputDevice(),
                  c.expectedCode != 0 ? TOutputDevice::pcmfile : TOutputDevice::wavemapper);
    }
    // The device is fixed when it is set: a name given later does not change it.
    player.SetOutputDevice(TOutputDevice::pcmfile);
    player.SetOutFilename("/tmp/later.wav");
    EXPECT_EQ(player.DeviceCode(), 0);

    // Setting pcmfile again, now that a name exists, gives code 2, and Play passes that name on.
    player.SetOutputDevice(TOutputDevice::pcmfile);
    LoadAndOpen();
    player.Play();
    EXPECT_EQ(TheFake().LastDevice(), 2);
    EXPECT_EQ(TheFake().LastOutFile(), "/tmp/later.wav");
}

// With AutoPlay, Open itself starts the play.
TEST_F(MPEGPlayTest, AutoPlayStartsAtOpen) {
    player.SetAutoPlay(true);
    LoadAndOpen();
    EXPECT_TRUE(player.Playing());
}

TEST_F(MPEGPlayTest, DestroyingAPlayingPlayerClosesTheStream) {
    {
        // Destroyed at the closing brace while playing.
        TestablePlayer p;
        p.SetPathToDLL(FAKE_DECODER_DIR);
        p.SetStreamName("/music/track.mp3");
        p.LoadDecoder();
        p.Open();
        p.Play();
        TheFake().ClearLog();
    }
    // The decoder no longer holds the address of the destroyed player's flag.
    EXPECT_EQ(TheFake().Log(), "Close ");
}

}  // namespace
