// Where the show window, the covers and the preview window go.
#include "ShowGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TRect> kOne = {{0, 0, 1920, 1080}};
const std::vector<TRect> kTwo = {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
const std::vector<TRect> kThree = {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}, {-800, 0, 0, 600}};

TEST(ShowGeometryTest, FullscreenLayoutByMonitorCount) {
    EXPECT_EQ(FullscreenLayout(kOne, false), (ShowLayout{{0, 0, 1920, 1080}, false}));
    EXPECT_EQ(FullscreenLayout(kOne, true), (ShowLayout{{0, 0, 1920, 1080}, false}));
    EXPECT_EQ(FullscreenLayout(kTwo, true), (ShowLayout{{0, 0, 1920, 1080}, true}));
    // Side by side: as wide as both, as high as the primary.
    EXPECT_EQ(FullscreenLayout(kTwo, false), (ShowLayout{{0, 0, 3200, 1080}, false}));
    EXPECT_EQ(FullscreenLayout(kThree, false).Window, (TRect{0, 0, 4000, 1080}));
    EXPECT_EQ(FullscreenLayout({}, false), ShowLayout{});
}

TEST(ShowGeometryTest, CoversGoOnEveryMonitorAfterThePrimary) {
    EXPECT_TRUE(MonitorCoverRects(kOne).empty());
    EXPECT_EQ(MonitorCoverRects(kThree), (std::vector<TRect>{{1920, 0, 3200, 1024}, {-800, 0, 0, 600}}));
}

TEST(ShowGeometryTest, PreviewCoversItsParentAndReachesTenPixelsBeyond) {
    // A framed window: the frame (8 at the sides, 30 on top with the caption) lies outside.
    EXPECT_EQ(PreviewChildRect(501, 354, 517, 392, TRect{0, 0, 152, 112}), (TRect{-16, -38, 162, 122}));
    // A frameless child: from the parent's origin.
    EXPECT_EQ(PreviewChildRect(517, 392, 517, 392, TRect{10, 20, 330, 260}), (TRect{0, 0, 330, 250}));
}

}  // namespace
