// Every implemented style at every progress 1..99, at each Step the slideshow uses plus 2 and
// 100, on tiny, thin and odd sizes and one ordinary size: no crash, no endless loop, no access
// outside the bitmaps (the sanitizer build checks that), the picture untouched, the frame's
// size kept, and (at Step 4) the same frame for the same generator state. Styles join the
// sweep as soon as their procedure is in the table; pending ones are skipped. One test per
// size and Step, so the runs spread over the test runner's jobs.
#include "EffectTable.h"
#include "Random.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

struct SweepSize {
    int w, h;
};

constexpr SweepSize kSweepSizes[] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {80, 60}};
constexpr int kSweepSteps[] = {1, 2, 4, 6, 10, 100};
// Repeatability does not depend on Step; checking it at one Step halves the sweep's time.
constexpr int kRepeatStep = 4;

class EffectSweep : public testing::TestWithParam<std::tuple<SweepSize, int>> {};

TEST_P(EffectSweep, EveryStyleEveryProgress) {
    const auto [size, step] = GetParam();
    const Bitmap old = NumberedPicture(size.w, size.h, kOldTag);
    const Bitmap picture = NumberedPicture(size.w, size.h, kNewTag);
    for (int style = 1; style <= kEffectCount; ++style) {
        if (!IsEffectImplemented(style)) continue;
        const TEffectProc proc = EffectTable[style].Proc;
        for (int progress = 1; progress <= 99; ++progress) {
            Bitmap first = old;
            RandSeed(std::uint64_t(progress));
            proc(first, picture, picture.Bounds(), step, progress);
            ASSERT_EQ(first.Width(), size.w);
            ASSERT_EQ(first.Height(), size.h);
            if (step != kRepeatStep) continue;
            Bitmap second = old;
            RandSeed(std::uint64_t(progress));
            proc(second, picture, picture.Bounds(), step, progress);
            ASSERT_EQ(first, second) << "style " << style << " progress " << progress;
        }
    }
    ASSERT_EQ(picture, NumberedPicture(size.w, size.h, kNewTag));
}

INSTANTIATE_TEST_SUITE_P(SizesAndSteps, EffectSweep,
                         testing::Combine(testing::ValuesIn(kSweepSizes), testing::ValuesIn(kSweepSteps)),
                         [](const testing::TestParamInfo<EffectSweep::ParamType>& info) {
                             const SweepSize size = std::get<0>(info.param);
                             return std::to_string(size.w) + "x" + std::to_string(size.h) + "_step" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
