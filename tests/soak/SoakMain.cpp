// show-soak: a long headless run of the slideshow driver and its display control on a fake
// clock, through many transitions over every FitMode, caption position and backdrop, random
// styles, control sizes and pictures of every kind (some broken, one that vanishes, all of
// them scrambled in some rounds). Each round writes a settings file, loads it as the program
// does at start-up and runs a new driver on a new host for a number of transitions.
//
//   show-soak [--transitions N] [--seed S] [--round-length R] [--every K]
//
// N transitions in all (20000), rounds of R transitions (18; 54 rounds cover every
// combination), the generator seeded with S (1) so that a run repeats. Prints a checkpoint
// line after 1000 transitions, every K transitions when K > 0, and at the end:
//   checkpoint transitions=1000 rss_kib=... heap_kib=... elapsed_s=... distinct_styles=...
// (heap_kib is -1 where the allocator cannot tell, as under AddressSanitizer)
// Exit status 1 when one of the soak's pictures does not load, a round's settings do not reach
// the control, the show stands still, a transition never ends, or a long run leaves a style
// or a combination unexercised; 2 on a bad command line.
#include "HeadlessHost.h"
#include "MediaLists.h"
#include "ProcessMemory.h"
#include "Random.h"
#include "RunZelvoscreen.h"
#include "ScratchFolder.h"
#include "Settings.h"
#include "SoakPictures.h"
#include "SoakRound.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <bitset>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

constexpr int kFirstCheckpoint = 1000;
// A run this long meets every style of the all-styles rounds with near certainty (the chance
// that one of 150 is missing after ~3,700 draws is below 1e-8).
constexpr long kRunThatMeetsEveryStyle = 5000;
// Cycles in a row without a transition: only broken or vanished pictures would do that, and
// the list holds far more readable ones.
constexpr int kMaxCyclesWithoutTransition = 40;
constexpr std::uint32_t kFakeMsPerPump = 5;
// Real time a threaded transition may take before the soak calls it stuck: far beyond the
// slowest style on the largest control under a sanitizer.
constexpr int kThreadedTransitionLimitMs = 60000;

struct Options {
    long Transitions = 20000;
    std::uint64_t Seed = 1;
    // 54 rounds of 18 cover every combination within the first 1,000 transitions, so that the
    // first memory checkpoint has met every kind of work the later ones meet.
    int RoundLength = 18;
    long Every = 0;
};

[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr, "show-soak: %s\nusage: show-soak [--transitions N] [--seed S] [--round-length R] [--every K]\n",
                 why);
    std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc) Usage(("missing value for " + name).c_str());
        char* end = nullptr;
        const char* text = argv[++i];
        const long long value = std::strtoll(text, &end, 10);
        if (end == text || *end != '\0' || value < 0) Usage(("bad value for " + name).c_str());
        if (name == "--transitions") o.Transitions = static_cast<long>(value);
        else if (name == "--seed") o.Seed = static_cast<std::uint64_t>(value);
        else if (name == "--round-length") o.RoundLength = static_cast<int>(value);
        else if (name == "--every") o.Every = static_cast<long>(value);
        else Usage(("unknown option " + name).c_str());
    }
    if (o.RoundLength < 1) Usage("the round length must be at least 1");
    return o;
}

// Loads a round's settings file the way the program's start-up does, without its clock seed.
void LoadRoundConfiguration(const std::filesystem::path& settingsFile, const std::filesystem::path& folder) {
    ResetConfiguration();
    SettingsFile.Open(settingsFile.string());
    LoadSettings();
    LoadListSection("Pictures", ScreensaverSettings.Pictures);
    ShuffleLists();
    ScreensaverSettings.TempImageFile = (folder / "tempimagefile").string();
}

class Soak {
public:
    explicit Soak(const Options& options) : options_(options) {}

    int Run() {
        FixRandomSeed(options_.Seed);
        RandSeed(options_.Seed);
        const SoakPictureSet pictures = WriteSoakPictures(folder_.path);
        if (!PicturesLoad(pictures)) return 1;
        start_ = std::chrono::steady_clock::now();
        for (int round = 0; completed_ < options_.Transitions; ++round) {
            if (!RunRound(round, pictures)) return 1;
        }
        if (lastCheckpoint_ != completed_) Checkpoint();
        return Summary();
    }

private:
    // A picture the soak means to be readable that does not load would quietly turn into one
    // more skipped file; the soak's own pictures are checked first.
    [[nodiscard]] bool PicturesLoad(const SoakPictureSet& pictures) const {
        HeadlessHost host(16, 16);
        TZelvoscreen display(host);
        bool ok = true;
        for (std::size_t i = 0; i < pictures.Readable.size(); ++i) {
            TPicture picture;
            const auto [width, height] = pictures.ReadableSizes[i];
            try {
                display.LoadPictureFile(picture, (folder_.path / pictures.Readable[i]).string());
            } catch (const std::exception&) {
            }
            const Bitmap* g = picture.Graphic();
            if (!g || g->Width() != width || g->Height() != height) {
                std::fprintf(stderr, "the soak's picture %s does not load as %dx%d\n", pictures.Readable[i].c_str(),
                             width, height);
                ok = false;
            }
        }
        return ok;
    }

    bool RunRound(int index, const SoakPictureSet& pictures) {
        // Every round starts from its own seed, so that a failing round can be told apart.
        const std::uint64_t roundSeed = options_.Seed * 1000003u + static_cast<std::uint64_t>(index);
        FixRandomSeed(roundSeed);
        RandSeed(roundSeed);
        const SoakRound round = PlanRound(index);
        const std::filesystem::path settingsFile = folder_.path / "soak.002";
        std::ofstream(settingsFile, std::ios::trunc) << SettingsText(round, pictures, folder_.path);
        LoadRoundConfiguration(settingsFile, folder_.path);
        std::filesystem::remove(folder_.path / pictures.Vanishing);
        std::filesystem::remove(folder_.path / "scrambled" / pictures.Vanishing);

        bool ok = true;
        {
            HeadlessHost host(round.Width, round.Height, RgbColor(9, 9, 9));
            host.UseFakeClock(0, kFakeMsPerPump);
            auto ownedTimer = std::make_unique<ManualTimer>();
            ManualTimer& timer = *ownedTimer;
            TRunZelvoscreen driver(host, false, std::move(ownedTimer));
            TZelvoscreen& display = *driver.Display;
            display.SetThreaded(round.Threaded);
            // A key the settings file spells wrong would leave its default and quietly drop a
            // combination; the options must have reached the control.
            if (display.FitMode != round.FitMode || display.CaptionPosition != round.CaptionPosition ||
                display.BackdropMode != round.Backdrop) {
                std::fprintf(stderr, "round %d: the settings file gave FitMode %d, caption %d, backdrop %d\n", index,
                             display.FitMode, display.CaptionPosition, display.BackdropMode);
                return false;
            }
            const TNotifyEvent driverComplete = display.OnComplete;
            display.OnComplete = [&](TCustomZelvoscreen& sender) {
                ++completed_;
                driverComplete(sender);
            };
            display.OnProgress = [&](TCustomZelvoscreen&) { ++frames_; };

            const long target = std::min(options_.Transitions, completed_ + options_.RoundLength);
            const long resizeAt = completed_ + options_.RoundLength / 2;
            int idleCycles = 0;
            while (ok && completed_ < target) {
                const long before = completed_;
                if (!timer.Fire()) {
                    std::fprintf(stderr, "round %d: the driver's timer stands still after %ld transitions\n", index,
                                 completed_);
                    ok = false;
                    break;
                }
                ++cycles_;
                // A threaded transition runs on after Execute; its frames are composed here, on
                // the main thread, while the animation thread sleeps on the fake clock.
                if (display.HasAnimateThread()) ++threaded_;
                if (display.Busy()) host.RunUntil([&] { return !display.Busy(); }, kThreadedTransitionLimitMs);
                // The program's event loop runs between the driver's timer events.
                QCoreApplication::processEvents();
                // The host keeps every invalidation for tests; the soak measures the show, not that record.
                host.Invalidations.clear();
                if (display.Busy() || display.OldImage() || display.NewImage()) {
                    std::fprintf(stderr, "round %d: a transition is still under way after its cycle\n", index);
                    ok = false;
                    break;
                }
                if (completed_ == before) {
                    if (++idleCycles > kMaxCyclesWithoutTransition) {
                        std::fprintf(stderr, "round %d: %d cycles without a transition\n", index, idleCycles);
                        ok = false;
                    }
                    continue;
                }
                idleCycles = 0;
                if (completed_ == resizeAt) host.ResizeParent(round.ResizedWidth, round.ResizedHeight);
                styles_.set(display.Style());
                combinations_.set(static_cast<std::size_t>(round.Combination()));
                if (completed_ == kFirstCheckpoint || (options_.Every > 0 && completed_ % options_.Every == 0 &&
                                                       completed_ != options_.Transitions))
                    Checkpoint();
            }
            if (ok && round.Scrambled && driver.LastScrambledLoad() != ScrambledLoad::TemporaryFile) {
                std::fprintf(stderr, "round %d: scrambled pictures did not go through the temporary file\n", index);
                ok = false;
            }
        }
        WriteVanishingPicture(folder_.path, pictures);
        return ok;
    }

    [[nodiscard]] int DistinctStyles() const {
        int n = 0;
        for (std::size_t style = 1; style < styles_.size(); ++style) n += styles_.test(style) ? 1 : 0;
        return n;
    }

    void Checkpoint() {
        lastCheckpoint_ = completed_;
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        std::printf("checkpoint transitions=%ld rss_kib=%lld heap_kib=%lld elapsed_s=%.1f distinct_styles=%d\n",
                    completed_, static_cast<long long>(ResidentKiB().value_or(-1)),
                    static_cast<long long>(HeapInUseKiB().value_or(-1)), elapsed, DistinctStyles());
        std::fflush(stdout);
    }

    int Summary() const {
        const int distinct = DistinctStyles();
        std::printf("transitions=%ld cycles=%ld frames=%ld frames_per_transition=%.1f distinct_styles=%d "
                    "no_effect_shown=%s combinations=%zu/%d threaded=%ld\n",
                    completed_, cycles_, frames_, completed_ ? double(frames_) / double(completed_) : 0.0, distinct,
                    styles_.test(0) ? "yes" : "no", combinations_.count(), kCombinations, threaded_);
        int status = 0;
        if (completed_ > 0 && frames_ <= completed_) {
            std::fprintf(stderr, "transitions ran without frames\n");
            status = 1;
        }
        if (options_.Transitions >= kRunThatMeetsEveryStyle && distinct < 150) {
            std::fprintf(stderr, "only %d of 150 styles were shown\n", distinct);
            status = 1;
        }
        if (options_.Transitions >= static_cast<long>(options_.RoundLength) * kCombinations &&
            combinations_.count() != static_cast<std::size_t>(kCombinations)) {
            std::fprintf(stderr, "only %zu of %d combinations ran a transition\n", combinations_.count(), kCombinations);
            status = 1;
        }
        return status;
    }

    Options options_;
    ScratchFolder folder_{"zelvo-soak"};
    std::chrono::steady_clock::time_point start_;
    long completed_ = 0;  // transitions that reached their end
    long cycles_ = 0;     // timer events
    long frames_ = 0;     // progress steps composed
    long lastCheckpoint_ = -1;
    long threaded_ = 0;   // transitions paced by an animation thread
    std::bitset<151> styles_;
    std::bitset<kCombinations> combinations_;
};

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Caption text and the GIF and PNG readers need the application object.
    QGuiApplication app(argc, argv);
    try {
        Soak soak(options);
        const int status = soak.Run();
        ResetConfiguration();
        return status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "show-soak: %s\n", e.what());
        return 1;
    }
}
