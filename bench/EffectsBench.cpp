// The cost of one composed frame per style, as the display engine composes it: straight from
// the old image where the effect can, otherwise the frame refilled with the old image and the
// effect called over it (ComposeEffectFrame). The baseline copies
// one whole frame between two buffers; a frame that costs three baselines still leaves
// plenty of the 1-30 ms between frames.
#include "EffectTable.h"
#include "Random.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct FrameSize {
    int w, h;
};
constexpr FrameSize kSizes[] = {{1920, 1080}, {3840, 2160}};
constexpr int kProgresses[] = {25, 50, 75};
constexpr int kStep = 4;

// Smooth gradients with some detail, so that no copy is special-cased by its content.
Bitmap TestPicture(int w, int h, int seed) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = b.Row(y);
        for (int x = 0; x < w; ++x) {
            row[3 * x] = std::uint8_t(x * 255 / w + seed);
            row[3 * x + 1] = std::uint8_t(y * 255 / h);
            row[3 * x + 2] = std::uint8_t((x ^ y) + seed * 7);
        }
    }
    return b;
}

std::string SizeName(FrameSize s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

void Baseline(benchmark::State& state, FrameSize size) {
    const std::size_t bytes = std::size_t(size.w) * size.h * 3;
    std::vector<std::uint8_t> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}

void Effect(benchmark::State& state, int style, FrameSize size, int progress) {
    static std::vector<std::pair<Bitmap, Bitmap>> pictures;  // old and new per size, built once
    std::size_t k = size.w == kSizes[0].w ? 0 : 1;
    if (pictures.size() < 2) pictures.resize(2);
    if (pictures[k].first.Width() != size.w) {
        pictures[k].first = TestPicture(size.w, size.h, 3);
        pictures[k].second = TestPicture(size.w, size.h, 101);
    }
    const Bitmap& old = pictures[k].first;
    const Bitmap& picture = pictures[k].second;
    Bitmap screen = old;
    const TEffect& effect = EffectTable[style];
    const TRect r = picture.Bounds();
    RandSeed(1);
    for (auto _ : state) {
        // The whole frame stale, as when it had been refilled by copying.
        benchmark::DoNotOptimize(ComposeEffectFrame(effect, screen, old, picture, r, kStep, progress, r));
        benchmark::DoNotOptimize(screen.Data());
        benchmark::ClobberMemory();
    }
}

void RegisterAll() {
    for (FrameSize size : kSizes)
        benchmark::RegisterBenchmark(("baseline_memcpy/" + SizeName(size)).c_str(), Baseline, size)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.2);
    for (int style = 1; style <= kEffectCount; ++style) {
        if (!IsEffectImplemented(style)) continue;
        for (FrameSize size : kSizes)
            for (int progress : kProgresses) {
                char name[64];
                std::snprintf(name, sizeof name, "style_%03d/%s/p%d", style, SizeName(size).c_str(), progress);
                benchmark::RegisterBenchmark(name, Effect, style, size, progress)
                    ->Unit(benchmark::kMicrosecond)
                    ->MinTime(0.05);
            }
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
