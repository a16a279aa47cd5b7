// Composing a frame straight from the old image (the path the display engine takes): for every
// style, at every progress, on odd, thin, portrait and ordinary sizes, the frame is exactly the
// old image refilled and drawn over by the effect's procedure, and nothing outside the
// reported area differs from the old image. The frame starts as garbage (all of it, or the part
// an earlier frame drew), so a composer that leaves a pixel unwritten shows.
#include "EffectTable.h"
#include "Random.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

struct ComposeSize {
    int w, h;
};

constexpr ComposeSize kComposeSizes[] = {{1, 1}, {7, 1}, {1, 7}, {3, 2}, {61, 83}, {80, 60}};
constexpr int kComposeSteps[] = {1, 4, 10};

class EffectCompose : public testing::TestWithParam<std::tuple<ComposeSize, int>> {};

TEST_P(EffectCompose, MatchesRefillAndProcedureAndStaysInsideItsArea) {
    const auto [size, step] = GetParam();
    const Bitmap old = NumberedPicture(size.w, size.h, kOldTag);
    const Bitmap picture = NumberedPicture(size.w, size.h, kNewTag);
    const Bitmap garbage(size.w, size.h, RgbColor(1, 2, 3));
    const TRect r = picture.Bounds();
    const TRect stale{size.w / 3, 0, (size.w + 1) / 2, size.h};
    for (int style = 1; style <= kEffectCount; ++style) {
        const TEffect& effect = EffectTable[style];
        for (int progress = 1; progress <= 99; ++progress) {
            Bitmap expected = old;
            RandSeed(std::uint64_t(progress));
            effect.Proc(expected, picture, r, step, progress);
            Bitmap composed = garbage;
            RandSeed(std::uint64_t(progress));
            const TRect area = ComposeEffectFrame(effect, composed, old, picture, r, step, progress, r);
            ASSERT_EQ(composed, expected) << "style " << style << " progress " << progress;
            // Only a band stale (what an earlier frame drew): the rest already is the old image.
            Bitmap partly = old;
            partly.FillRect(stale, RgbColor(1, 2, 3));
            RandSeed(std::uint64_t(progress));
            (void)ComposeEffectFrame(effect, partly, old, picture, r, step, progress, stale);
            ASSERT_EQ(partly, expected) << "style " << style << " progress " << progress << " partly stale";
            ASSERT_EQ(IntersectRects(area, r), area) << "style " << style << " progress " << progress;
            for (int y = 0; y < size.h; ++y)
                for (int x = 0; x < size.w; ++x)
                    if (!RectContains(area, x, y))
                        ASSERT_EQ(composed.Pixel(x, y), OldAt(x, y))
                            << "style " << style << " progress " << progress << " at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndSteps, EffectCompose,
                         testing::Combine(testing::ValuesIn(kComposeSizes), testing::ValuesIn(kComposeSteps)),
                         [](const testing::TestParamInfo<EffectCompose::ParamType>& info) {
                             const ComposeSize size = std::get<0>(info.param);
                             return std::to_string(size.w) + "x" + std::to_string(size.h) + "_step" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
