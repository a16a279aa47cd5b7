// The decoder library as the MPEG player sees it: loaded with dlopen, called by name.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "WaveFile.h"
#include "mpegdll.h"

namespace {

namespace fs = std::filesystem;

// The export test requires the library's defined text symbols to equal exactly this set.
constexpr std::array<const char*, 19> kExports = {
    "init",          "deinit",        "Open",         "Pause",           "Stop",
    "Play",          "Restart",       "SetPriority",  "SetOutputDevice", "Close",
    "GetPlayerMode", "GetCurrentPos", "GetLength",    "LastError",       "GetFrequency",
    "GetBitrate",    "GetLayer",      "ResetPlayerMode", "Seek",
};

// The tone: 0.5 s of 440 Hz, mono, 44.1 kHz, 64 kbit/s.
constexpr int kToneMs = 500;
// With kToneMs, gives the expected frame count: 44100 × 500 / 1000 = 22050 frames.
constexpr int kToneRate = 44100;

// For example, TestData("tone.mp3") gives ZELVO_TEST_DATA_DIR + "/music/tone.mp3".
std::string TestData(const std::string& name) {
    return std::string(ZELVO_TEST_DATA_DIR) + "/music/" +
           name;
}

// RTLD_NOW resolves every symbol at load, so an unresolved dependency fails in dlopen. RTLD_LOCAL
// keeps the library's symbols from binding later loads. The handle is never closed.
struct Library {
    void* handle = dlopen(MPEGDLL_FILE, RTLD_NOW | RTLD_LOCAL);
    template <typename Fn>
    Fn Get(const char* name) const {
        return reinterpret_cast<Fn>(dlsym(handle, name));
    }
};

// A function-local static: loaded on first use and shared by all tests, so each test's init and
// deinit act on one loaded library.
const Library& Dll() {
    static const Library library;
    return library;
}

// A memory stream for stream mode; the component pointer given to "Open" points at it.
struct MemoryStream {
    std::string data;
    // Read offset into data; Read, Seeked and Restarted move it.
    std::size_t pos = 0;
    // Passed to the decoder by Opened; true makes the decoder refuse seeks.
    bool nonseekable = false;
    // When false, Restarted leaves pos where it is and reports failure.
    bool rewindable = true;
    // Counters the tests check to see which callbacks the decoder called.
    int closes = 0;
    int restarts = 0;

    // The context is the stream itself, so Closed can check it came back unchanged.
    static void Opened(void* component, unsigned char* nonseekable, void** context) {
        auto* self = static_cast<MemoryStream*>(component);
        *nonseekable = self->nonseekable ? 1 : 0;
        *context = self;
    }
    static void Closed(void* component, void* context) {
        EXPECT_EQ(component, context);
        ++static_cast<MemoryStream*>(component)->closes;
    }
    // Rewinds to 0 and reports 1 only when rewindable.
    static void Restarted(void* component, void*, unsigned char* res) {
        auto* self = static_cast<MemoryStream*>(component);
        ++self->restarts;
        if (self->rewindable) self->pos = 0;
        *res = self->rewindable ? 1 : 0;
    }
    // Copies at most the bytes left. At the end it reports got = 0 with res = 1, so end of data is
    // a zero count, not an error. For example, with 1000 bytes, pos 900 and count 400, 100 bytes
    // are copied.
    static void Read(void* component, void*, void* buffer, uint32_t count, uint32_t* got,
                     unsigned char* res) {
        auto* self = static_cast<MemoryStream*>(component);
        const std::size_t n = std::min<std::size_t>(count, self->data.size() - self->pos);
        std::memcpy(buffer, self->data.data() + self->pos, n);
        self->pos += n;
        *got = static_cast<uint32_t>(n);
        *res = 1;
    }
    // Method 0 seeks from the start, 1 from pos and anything else from the end. A target outside
    // 0..size gives -1 and leaves pos unchanged. For example, size 1000, pos 200, method 1 and
    // bytes -300 give -100, so -1.
    static void Seeked(void* component, void*, int32_t bytes, uint32_t method, int32_t* res) {
        auto* self = static_cast<MemoryStream*>(component);
        const long base = method == 0 ? 0 : method == 1 ? static_cast<long>(self->pos)
                                                        : static_cast<long>(self->data.size());
        const long target = base + bytes;
        if (target < 0 || target > static_cast<long>(self->data.size())) {
            *res = -1;
            return;
        }
        self->pos = static_cast<std::size_t>(target);
        *res = static_cast<int32_t>(target);
    }
    static void Sized(void* component, void*, int32_t* res) {
        *res = static_cast<int32_t>(static_cast<MemoryStream*>(component)->data.size());
    }
};

class DecoderLibraryTest : public ::testing::Test {
protected:
    // The folder name holds the process id and test name, so concurrent runs and separate tests
    // never share files.
    void SetUp() override {
        ASSERT_NE(Dll().handle, nullptr) << dlerror();
        folder_ = fs::temp_directory_path() /
                  ("zelvo-decoder-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        // Every test starts with the library initialised; TearDown's deinit pairs with this call.
        ASSERT_EQ(init(), 1);
    }
    void TearDown() override {
        deinit();
        // Cleared so the test audio driver chosen by one test does not reach the next.
        unsetenv("ZELVO_TEST_AUDIO_DRIVER");
        std::error_code ignored;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(folder_, ignored);
    }

    [[nodiscard]] std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // Waits for the play thread to set the finished flag; false after 10 s.
    static bool WaitFinished(const unsigned char& flag) {
        // 1000 polls of 10 ms give the 10 s limit. An atomic acquire load is used because the play
        // thread sets the flag while this loop reads it.
        for (int i = 0; i < 1000; ++i) {
            if (__atomic_load_n(&flag, __ATOMIC_ACQUIRE) != 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Mode 0 opens a named file with no callbacks; mode 1 passes no name but six callbacks and the
    // stream as the component pointer.
    int32_t OpenFile(const std::string& file) const { return open(file.c_str(), 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }
    int32_t OpenStream(MemoryStream& stream) const {
        return open(nullptr, 1, &MemoryStream::Opened, &MemoryStream::Closed, &MemoryStream::Restarted,
                    &MemoryStream::Read, &MemoryStream::Seeked, &MemoryStream::Sized, &stream);
    }

    // Plays the opened stream into a WAVE file and reads it back.
    std::optional<WaveSound> PlayToWave(int32_t startPos, int32_t endPos) {
        const std::string out = Path("out.wav");
        EXPECT_EQ(setOutputDevice(MPEG_DEVICE_PCMFILE, out.c_str()), 0);
        // The play thread gets this local's address, so the method waits for the flag before
        // returning.
        unsigned char finished = 0;
        EXPECT_EQ(play(startPos, endPos, &finished), 0);
        EXPECT_EQ(lastError(), MPEG_ERR_NONE);
        EXPECT_TRUE(WaitFinished(finished));
        EXPECT_EQ(getPlayerMode(), MPEG_MODE_FINISHED);
        return ReadWaveFile(out);
    }

    // Resolved per fixture object from the shared handle, using the names in kExports.
    MpegInitFn init = Dll().Get<MpegInitFn>("init");
    MpegDeinitFn deinit = Dll().Get<MpegDeinitFn>("deinit");
    MpegOpenFn open = Dll().Get<MpegOpenFn>("Open");
    MpegPauseFn pause = Dll().Get<MpegPauseFn>("Pause");
    MpegStopFn stop = Dll().Get<MpegStopFn>("Stop");
    MpegPlayFn play = Dll().Get<MpegPlayFn>("Play");
    MpegRestartFn restart = Dll().Get<MpegRestartFn>("Restart");
    MpegSetOutputDeviceFn setOutputDevice = Dll().Get<MpegSetOutputDeviceFn>("SetOutputDevice");
    MpegCloseFn close = Dll().Get<MpegCloseFn>("Close");
    MpegGetPlayerModeFn getPlayerMode = Dll().Get<MpegGetPlayerModeFn>("GetPlayerMode");
    MpegGetCurrentPosFn getCurrentPos = Dll().Get<MpegGetCurrentPosFn>("GetCurrentPos");
    MpegGetLengthFn getLength = Dll().Get<MpegGetLengthFn>("GetLength");
    MpegLastErrorFn lastError = Dll().Get<MpegLastErrorFn>("LastError");
    MpegGetFrequencyFn getFrequency = Dll().Get<MpegGetFrequencyFn>("GetFrequency");
    MpegGetBitrateFn getBitrate = Dll().Get<MpegGetBitrateFn>("GetBitrate");
    MpegGetLayerFn getLayer = Dll().Get<MpegGetLayerFn>("GetLayer");
    MpegResetPlayerModeFn resetPlayerMode = Dll().Get<MpegResetPlayerModeFn>("ResetPlayerMode");
    MpegSeekFn seek = Dll().Get<MpegSeekFn>("Seek");

    fs::path folder_;
};

TEST_F(DecoderLibraryTest, ExportsTheNineteenFunctionsAndNothingElse) {
    for (const char* name : kExports) EXPECT_NE(dlsym(Dll().handle, name), nullptr) << name;

    // Stray C++ symbols in the dynamic table could be bound in place of the program's own.
    FILE* nm = popen("nm -D --defined-only " MPEGDLL_FILE " 2>/dev/null", "r");
    ASSERT_NE(nm, nullptr);
    std::set<std::string> functions;
    std::array<char, 512> line{};
    while (fgets(line.data(), line.size(), nm) != nullptr) {
        char address[64], type[8], name[400];
        if (std::sscanf(line.data(), "%63s %7s %399s", address, type, name) == 3 &&
            std::string(type) == "T")
            functions.insert(name);
    }
    // Skips only when nm failed and printed nothing; output from a failed run is still compared.
    if (pclose(nm) != 0 && functions.empty()) GTEST_SKIP() << "nm is not available";
    EXPECT_EQ(functions, std::set<std::string>(kExports.begin(), kExports.end()));
}

TEST_F(DecoderLibraryTest, DecodesAnMp3IntoAWaveFileOfTheRightLength) {
    ASSERT_EQ(OpenFile(TestData("tone.mp3")), 0);
    EXPECT_EQ(lastError(), MPEG_ERR_NONE);
    EXPECT_EQ(getPlayerMode(), MPEG_MODE_STOPPED);
    EXPECT_EQ(getFrequency(), kToneRate);
    EXPECT_EQ(getLayer(), 3);
    // Tolerances: ±8 kbit/s, ±30 ms of length and, below, 1152 frames, the sample count of one
    // layer III frame.
    EXPECT_NEAR(getBitrate(), 64, 8);
    EXPECT_NEAR(getLength(), kToneMs, 30);

    const std::optional<WaveSound> wave = PlayToWave(0, 0);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->sampleRate, kToneRate);
    EXPECT_NEAR(static_cast<double>(wave->Frames()), kToneRate * kToneMs / 1000.0, 1152);
    // An RMS above 1000 on the sample scale rules out silent output.
    EXPECT_GT(wave->Rms(), 1000.0) << "the tone decoded to silence";
    EXPECT_NEAR(getCurrentPos(), getLength(), 30);

    // After a finished play, ResetPlayerMode goes back to stopped and Close moves to closed.
    EXPECT_EQ(resetPlayerMode(), 0);
    EXPECT_EQ(getPlayerMode(), MPEG_MODE_STOPPED);
    EXPECT_EQ(close(), 0);
    EXPECT_EQ(getPlayerMode(), MPEG_MODE_CLOSED);
}

TEST_F(DecoderLibraryTest, PlaysOnlyTheGivenRange) {
    ASSERT_EQ(OpenFile(TestData("tone.mp3")), 0);
    const std::optional<WaveSound> wave = PlayToWave(100, 300);
    ASSERT_TRUE(wave);
    // 100 to 300 ms is 0.2 s, so 8820 frames ± 441.
    EXPECT_NEAR(static_cast<double>(wave->Frames()), kToneRate * 0.2, kToneRate * 0.01);
}

TEST_F(DecoderLibraryTest, InputThatIsNoMpegAudioIsAnInputStreamError) {
    // The three names cover bytes with no audio frames, an empty file and a file that does not
    // exist.
    WriteFileBytes(Path("text.mp3"), std::string(20000, 'x') + "this is no sound at all\n");
    WriteFileBytes(Path("empty.mp3"), "");
    for (const std::string& file : {Path("text.mp3"), Path("empty.mp3"), Path("missing.mp3")}) {
        EXPECT_EQ(OpenFile(file), MPEG_ERR_INPUT) << file;
        EXPECT_EQ(lastError(), MPEG_ERR_INPUT) << file;
        EXPECT_EQ(getPlayerMode(), MPEG_MODE_CLOSED) << file;
    }
}

// Names of no regular file are refused at once: a FIFO would block the opener until a writer
// came, a device would be read forever.
TEST_F(DecoderLibraryTest, NamesOfNoRegularFileAreAnInputStreamError) {
    ASSERT_EQ(mkfifo(Path("fifo.mp3").c_str(), 0600), 0);
    fs::create_directory(Path("folder.mp3"));
    // The link itself is an ordinary name, so the expected refusal covers names whose target is a
    // device.
    fs::create_symlink("/dev/zero", Path("zero.mp3"));
    for (const std::string& file : {Path("fifo.mp3"), Path("folder.mp3"), Path("zero.mp3")}) {
        EXPECT_EQ(OpenFile(file), MPEG_ERR_INPUT) << file;
        EXPECT_EQ(getPlayerMode(), MPEG_MODE_CLOSED) << file;
    }
}

// A file cut short plays what it holds and finishes.
TEST_F(DecoderLibraryTest, TruncatedMp3PlaysToItsEnd) {
    const std::string whole = ReadFileBytes(TestData("tone.mp3"));
    // Half the file, 700 bytes and 100 bytes. A cut too short to open is accepted only as an input
    // error; anything that opens must play to the finished state.
    for (const std::size_t keep : {whole.size() / 2, std::size_t(700), std::size_t(100)}) {
        SCOPED_TRACE(keep);
        WriteFileBytes(Path("cut.mp3"), whole.substr(0, keep));
        if (OpenFile(Path("cut.mp3")) != 0) {
            EXPECT_EQ(lastError(), MPEG_ERR_INPUT);
            continue;
        }
        ASSERT_TRUE(PlayToWave(0, 0));
        EXPECT_EQ(close(), 0);
    }
}

TEST_F(DecoderLibraryTest, CallsInTheWrongModeAreIncorrectMode) {
    unsigned char finished = 0;
    // Before Open, every call is a mode error. Play reports it through LastError, the others by
    // return value.
    EXPECT_NE(play(0, 0, &finished), 0);
    EXPECT_EQ(lastError(), MPEG_ERR_MODE);
    EXPECT_EQ(stop(), MPEG_ERR_MODE);
    EXPECT_EQ(pause(0), MPEG_ERR_MODE);
    EXPECT_EQ(seek(10), MPEG_ERR_MODE);

    ASSERT_EQ(OpenFile(TestData("tone.mp3")), 0);
    // An opened but stopped player still refuses stop and pause. The untouched flag shows no play
    // thread started.
    EXPECT_EQ(stop(), MPEG_ERR_MODE);
    EXPECT_EQ(pause(1), MPEG_ERR_MODE);
    EXPECT_EQ(lastError(), MPEG_ERR_MODE);
    EXPECT_EQ(getPlayerMode(), MPEG_MODE_STOPPED);
    EXPECT_EQ(finished, 0);
}

TEST_F(DecoderLibraryTest, UnusableOutputIsAnOutputDeviceFailure) {
    ASSERT_EQ(OpenFile(TestData("tone.mp3")), 0);
    // An unknown device number fails at once. An empty or unwritable file name is accepted here
    // and fails only at Play, leaving the mode stopped.
    EXPECT_EQ(setOutputDevice(7, nullptr), MPEG_ERR_OUTPUT);
    EXPECT_EQ(setOutputDevice(MPEG_DEVICE_PCMFILE, ""), 0);
    unsigned char finished = 0;
    EXPECT_NE(play(0, 0, &finished), 0);
    EXPECT_EQ(lastError(), MPEG_ERR_OUTPUT);
    EXPECT_EQ(getPlayerMode(), MPEG_MODE_STOPPED);
    EXPECT_EQ(setOutputDevice(MPEG_DEVICE_PCMFILE, Path("no/such/folder/out.wav").c_str()), 0);
    EXPECT_NE(play(0, 0, &finished), 0);
    EXPECT_EQ(lastError(), MPEG_ERR_OUTPUT);
}

TEST_F(DecoderLibraryTest, PausesStopsAndRestartsOnTheDefaultDevice) {
    // The discarding driver plays in real time, so the play is still running between calls.
    setenv("ZELVO_TEST_AUDIO_DRIVER", "test", 1);
    ASSERT_EQ(OpenFile(TestData("tone.mp3")), 0);
    ASSERT_EQ(setOutputDevice(MPEG_DEVICE_DEFAULT, nullptr), 0);
    unsigned char finished = 0;
    ASSERT_EQ(play(0, 0, &finished), 0);
    EXPECT_EQ(getPlayerMode(), MPEG_MODE_PLAYING);
    // Per the mode checks, pause(0) pauses and pause(1) resumes.
    EXPECT_EQ(pause(0), 0);
    EXPECT_EQ(getPlayerMode(), MPEG_MODE_PAUSED);
    EXPECT_EQ(pause(1), 0);
    EXPECT_EQ(getPlayerMode(), MPEG_MODE_PLAYING);
    EXPECT_EQ(stop(), 0);
    EXPECT_EQ(getPlayerMode(), MPEG_MODE_STOPPED);
    EXPECT_EQ(finished, 0) << "a stopped play has not finished";

    // Restarting after a stop plays from the start; a final position near 500 ms shows the whole
    // tone played.
    ASSERT_EQ(restart(), 0);
    EXPECT_EQ(getPlayerMode(), MPEG_MODE_PLAYING);
    ASSERT_TRUE(WaitFinished(finished));
    EXPECT_EQ(getPlayerMode(), MPEG_MODE_FINISHED);
    EXPECT_NEAR(getCurrentPos(), kToneMs, 30);
}

TEST_F(DecoderLibraryTest, SeekMovesThePosition) {
    ASSERT_EQ(OpenFile(TestData("tone.mp3")), 0);
    EXPECT_EQ(seek(250), 0);
    // The position reads back exactly, in milliseconds, without playing.
    EXPECT_EQ(getCurrentPos(), 250);
}

TEST_F(DecoderLibraryTest, StreamModeReadsThroughTheCallbacks) {
    MemoryStream stream;
    stream.data = ReadFileBytes(TestData("tone.mp3"));
    ASSERT_FALSE(stream.data.empty());
    ASSERT_EQ(OpenStream(stream), 0);
    EXPECT_NEAR(getLength(), kToneMs, 30);
    const std::optional<WaveSound> wave = PlayToWave(0, 0);
    ASSERT_TRUE(wave);
    EXPECT_NEAR(static_cast<double>(wave->Frames()), kToneRate * kToneMs / 1000.0, 1152);
    EXPECT_GT(wave->Rms(), 1000.0);
    EXPECT_EQ(seek(100), 0);
    EXPECT_EQ(close(), 0);
    // One close callback shows Close released the stream exactly once.
    EXPECT_EQ(stream.closes, 1);
}

TEST_F(DecoderLibraryTest, NonSeekableStreamRewindsOnlyThroughRestart) {
    MemoryStream stream;
    stream.data = ReadFileBytes(TestData("tone.mp3"));
    stream.nonseekable = true;
    ASSERT_EQ(OpenStream(stream), 0);
    // A stream marked nonseekable refuses Seek with its own error code.
    EXPECT_EQ(seek(100), MPEG_ERR_NONSEEKABLE);
    EXPECT_EQ(lastError(), MPEG_ERR_NONSEEKABLE);

    std::optional<WaveSound> wave = PlayToWave(0, 0);
    ASSERT_TRUE(wave);
    const std::size_t firstFrames = wave->Frames();
    // About 22050 frames are expected, so 20000 is a loose lower bound.
    EXPECT_GT(firstFrames, 20000u);

    // Playing again rewinds through the restart callback.
    unsigned char finished = 0;
    ASSERT_EQ(play(0, 0, &finished), 0);
    ASSERT_TRUE(WaitFinished(finished));
    // The second play after finishing rewound through Restarted exactly once.
    EXPECT_EQ(stream.restarts, 1);
    wave = ReadWaveFile(Path("out.wav"));
    ASSERT_TRUE(wave);
    EXPECT_NEAR(static_cast<double>(wave->Frames()), static_cast<double>(firstFrames), 1152);

    stream.rewindable = false;
    // With rewinding refused, Restart reports the nonseekable error and the player stays stopped.
    EXPECT_EQ(restart(), MPEG_ERR_NONSEEKABLE);
    EXPECT_EQ(getPlayerMode(), MPEG_MODE_STOPPED);
    EXPECT_EQ(close(), 0);
    EXPECT_EQ(stream.closes, 1);
}

TEST_F(DecoderLibraryTest, NothingWorksBeforeInit) {
    // Undoes SetUp's init; the re-init below pairs with TearDown's deinit.
    deinit();
    EXPECT_EQ(OpenFile(TestData("tone.mp3")), MPEG_ERR_INTERNAL);
    EXPECT_EQ(lastError(), MPEG_ERR_INTERNAL);
    ASSERT_EQ(init(), 1);
    EXPECT_EQ(OpenFile(TestData("tone.mp3")), 0);
}

}  // namespace
