// Every implemented style at every progress on tiny and odd sizes: no crash, no write
// outside the frame (the sanitizer build checks that), the picture untouched, the frame's
// size kept, and the same frame for the same generator state. Styles join the sweep as soon
// as their procedure is in the table.
#include "EffectTable.h"
#include "Random.h"

#include "EffectFixtures.h"

#include <gtest/gtest.h>

TEST(EffectSweep, EveryStyleEveryProgressOnSmallSizes) {
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {80, 60}};
    for (const Size size : sizes) {
        const Bitmap old = NumberedPicture(size.w, size.h, kOldTag);
        const Bitmap picture = NumberedPicture(size.w, size.h, kNewTag);
        for (int style = 1; style <= kEffectCount; ++style) {
            if (!IsEffectImplemented(style)) continue;
            const TEffectProc proc = EffectTable[style].Proc;
            for (int step : {1, 4, 100}) {
                for (int progress = 1; progress <= 99; ++progress) {
                    // Step only matters to a few families; the full progress range runs at
                    // Step 4, the others at a sample of progress values.
                    if (step != 4 && progress % 7 != 0) continue;
                    Bitmap first = old;
                    RandSeed(std::uint64_t(progress));
                    proc(first, picture, picture.Bounds(), step, progress);
                    Bitmap second = old;
                    RandSeed(std::uint64_t(progress));
                    proc(second, picture, picture.Bounds(), step, progress);
                    ASSERT_EQ(first.Width(), size.w);
                    ASSERT_EQ(first.Height(), size.h);
                    ASSERT_EQ(first, second) << "style " << style << " progress " << progress;
                }
            }
        }
        ASSERT_EQ(picture, NumberedPicture(size.w, size.h, kNewTag));
    }
}
