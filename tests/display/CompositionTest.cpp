// Frames and painting: the start of a transition, each frame by style, where a frame is shown
// and what a change invalidates, and the paint through the back buffer.
#include "DisplayFixtures.h"

#include "EffectTable.h"
#include "FrameGeometry.h"

#include <gtest/gtest.h>

namespace {

// --- Geometry ----------------------------------------------------------------------------

TEST(FrameGeometry, FitRectKeepsTheAspectAndCentres) {
    struct Case {
        TRect source, target, expected;
    };
    for (const Case k : {
             Case{{0, 0, 400, 300}, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
             // MulDiv(400, 500, 300) = 667, (1000 - 667) div 2 = 166.
             Case{{0, 0, 400, 300}, {0, 0, 1000, 500}, {166, 0, 833, 500}},
             Case{{0, 0, 300, 400}, {0, 0, 600, 600}, {75, 0, 525, 600}},
             Case{{-3, -1, 1027, 769}, {0, 0, 800, 800}, {0, 101, 800, 699}},
             Case{{0, 0, 100, 50}, {10, 20, 110, 220}, {10, 95, 110, 145}},
         })
        EXPECT_EQ(FitRect(k.source, k.target), k.expected);
}

TEST(FrameGeometry, CentredPictureRect) {
    EXPECT_EQ(PlacePictureRect(800, 600, 600, 600, true).Left, -100);
    EXPECT_EQ(PlacePictureRect(605, 10, 600, 10, true).Left, -2);  // -5 div 2 truncates
    EXPECT_EQ(PlacePictureRect(1030, 770, 1024, 768, true), (TRect{-3, -1, 1027, 769}));
    EXPECT_EQ(PlacePictureRect(1030, 770, 1024, 768, false), (TRect{0, 0, 1030, 770}));
}

TEST(FrameGeometry, FrameAreaOnTheClient) {
    const TRect client{0, 0, 1024, 768};
    const TRect pic{-3, -1, 1027, 769};
    EXPECT_EQ(FrameToClient({0, 0, 1030, 770}, pic, client, {false, false, true}), pic);
    // Not centred: clipped to PicRect, not moved.
    EXPECT_EQ(FrameToClient({-5, -5, 10, 10}, {0, 0, 8, 8}, client, {false, false, false}), (TRect{0, 0, 8, 8}));
    // Stretched over the client: scaled by client / PicRect.
    EXPECT_EQ(FrameToClient({0, 0, 200, 150}, {0, 0, 400, 300}, {0, 0, 800, 600}, {true, false, false}),
              (TRect{0, 0, 400, 300}));
    // Stretched with the aspect kept into (166, 0, 833, 500).
    EXPECT_EQ(FrameToClient({0, 0, 400, 300}, {0, 0, 400, 300}, {0, 0, 1000, 500}, {true, true, false}),
              (TRect{166, 0, 833, 500}));
}

TEST(FrameGeometry, TilesAndCentring) {
    const std::vector<TPoint> tiles = TilePositions({0, 0, 250, 250}, 100, 100);
    ASSERT_EQ(tiles.size(), 9u);
    EXPECT_EQ(tiles.front(), (TPoint{0, 0}));
    EXPECT_EQ(tiles[1], (TPoint{100, 0}));
    EXPECT_EQ(tiles.back(), (TPoint{200, 200}));
    EXPECT_TRUE(TilePositions({0, 0, 10, 10}, 0, 5).empty());
    EXPECT_EQ(CenteredPosition({0, 0, 250, 250}, 400, 300), (TPoint{-75, -25}));
}

// --- Frames ------------------------------------------------------------------------------

// A manual transition of a 20 x 10 picture over an old image painted before; frames are
// composed by writing Progress.
struct FrameRig : ControlRig {
    Bitmap oldImage = NumberedPicture(20, 10, kOldTag);
    Bitmap newImage = NumberedPicture(20, 10, kNewTag);
    FrameRig() : ControlRig(20, 10) {
        c().SetThreaded(false);
        c().SetDelay(0);
        c().SetStyle(0);
        SetPicture(oldImage);
        c().Execute();  // shows the old picture at once, then paints it
        host.UpdateNow();
        SetPicture(newImage);
        c().SetManual(true);
    }
    void Start(int style) {
        c().SetStyle(TShowStyle(style));
        c().Execute();
    }
};

TEST(Composition, StartTakesTheOldImageFromWhatWasShown) {
    FrameRig rig;
    rig.Start(5);
    ASSERT_NE(rig.c().OldImage(), nullptr);
    EXPECT_EQ(*rig.c().OldImage(), rig.oldImage);
    EXPECT_EQ(*rig.c().NewImage(), rig.newImage);
}

TEST(Composition, NeverPaintedControlStartsFromItsColour) {
    ControlRig rig(12, 8);
    rig.c().SetColor(RgbColor(10, 20, 30));
    rig.c().SetManual(true);
    rig.SetPicture(NumberedPicture(12, 8, kNewTag));
    rig.host.InvalidArea = kEmptyRect;  // nothing painted before the start
    rig.c().Execute();
    EXPECT_EQ(*rig.c().OldImage(), Bitmap(12, 8, RgbColor(10, 20, 30)));
}

TEST(Composition, EveryStyleShowsOldAtZeroAndNewAtHundred) {
    for (int style = 1; style <= kEffectCount; ++style) {
        SCOPED_TRACE(style);
        FrameRig rig;
        rig.Start(style);
        rig.c().SetProgress(100);
        EXPECT_EQ(rig.c().ScreenBitmap(), rig.newImage);
        rig.c().SetProgress(0);
        if (IsEffectImplemented(style)) {
            EXPECT_EQ(rig.c().ScreenBitmap(), rig.oldImage);
            rig.c().SetProgress(40);
            EXPECT_EQ(rig.c().Progress(), 40);
        } else {
            // A style whose effect is not built yet shows like style 0: the new picture at once.
            EXPECT_EQ(rig.c().Progress(), 100);
            EXPECT_EQ(rig.c().ScreenBitmap(), rig.newImage);
        }
    }
}

TEST(Composition, EffectFramesMixOldAndNew) {
    FrameRig rig;
    rig.Start(5);  // reveal from left
    rig.c().SetProgress(50);
    const Bitmap& frame = rig.c().ScreenBitmap();
    EXPECT_EQ(frame.Pixel(0, 0).Blue, kNewTag);
    EXPECT_EQ(frame.Pixel(19, 9).Blue, kOldTag);
}

TEST(Composition, StyleZeroWithoutCustomDrawShowsTheNewPictureAtOnce) {
    FrameRig rig;
    int completions = 0;
    rig.c().OnComplete = [&](TCustomZelvoscreen&) { ++completions; };
    rig.c().SetManual(false);
    rig.c().SetStep(4);
    rig.Start(0);
    EXPECT_EQ(rig.c().ScreenBitmap(), rig.newImage);
    EXPECT_EQ(rig.c().Progress(), 100);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(rig.c().Busy());
}

TEST(Composition, StyleZeroWithCustomDrawCallsTheHandlerAtEveryFrame) {
    FrameRig rig;
    std::vector<int> calls;
    rig.c().OnCustomDraw = [&](TCustomZelvoscreen& s, const Bitmap& picture, Bitmap& screen) {
        calls.push_back(s.Progress());
        EXPECT_EQ(&picture, s.NewImage());
        screen.Fill(RgbColor(1, 2, 3));
    };
    rig.c().SetManual(false);
    rig.c().SetStep(50);
    rig.c().SetProgress(0);
    rig.Start(0);
    // Progress was 0 already: frames at 50 and 100; the last one is covered by the picture.
    EXPECT_EQ(calls, (std::vector<int>{50, 100}));
    EXPECT_EQ(rig.c().ScreenBitmap(), rig.newImage);

    // A start from 100 composes the start frame at 0 through the handler too; frames before
    // 100 show what the handler drew.
    calls.clear();
    Color24 midFrame{};
    rig.c().OnAfterNewFrame = [&](TCustomZelvoscreen& s, const Bitmap&, Bitmap& screen) {
        if (s.Progress() == 50) midFrame = screen.Pixel(3, 3);
    };
    rig.c().Execute();
    EXPECT_EQ(calls, (std::vector<int>{0, 50, 100}));
    EXPECT_EQ(midFrame, RgbColor(1, 2, 3));
}

TEST(Composition, FrameEventsSurroundTheEffect) {
    FrameRig rig;
    std::vector<std::string> order;
    rig.c().OnBeforeNewFrame = [&](TCustomZelvoscreen&, const Bitmap&, Bitmap& screen) {
        order.push_back("before");
        screen.SetPixel(19, 9, RgbColor(9, 9, 9));  // survives: the effect does not reach it yet
    };
    rig.c().OnAfterNewFrame = [&](TCustomZelvoscreen&, const Bitmap&, Bitmap& screen) {
        order.push_back("after");
        EXPECT_EQ(screen.Pixel(19, 9), RgbColor(9, 9, 9));
    };
    rig.Start(5);
    rig.c().SetProgress(20);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after"}));
}

TEST(Composition, FallingProgressInvalidatesTheWholeFrame) {
    FrameRig rig;
    rig.c().SetCenter(true);
    rig.c().SetBounds(5, 7, 20, 10);
    rig.Start(5);
    rig.c().SetProgress(60);
    rig.host.Invalidations.clear();
    rig.c().SetProgress(30);
    ASSERT_GE(rig.host.Invalidations.size(), 2u);
    EXPECT_EQ(rig.host.Invalidations[0], (TRect{5, 7, 25, 17}));
}

TEST(Composition, AFrameInvalidatesWhatItAndTheFrameBeforeDrew) {
    // Style 5 reveals the new picture from the left, DX = 20 * Progress / 100 columns.
    FrameRig rig;
    rig.Start(5);
    const auto framesInvalidation = [&](int progress) {
        rig.host.Invalidations.clear();
        rig.c().SetProgress(progress);
        return rig.host.Invalidations.empty() ? kEmptyRect : rig.host.Invalidations.back();
    };
    // The first frame replaces whatever was shown.
    EXPECT_EQ(framesInvalidation(20), (TRect{0, 0, 20, 10}));
    EXPECT_EQ(framesInvalidation(40), (TRect{0, 0, 8, 10}));
    EXPECT_EQ(framesInvalidation(45), (TRect{0, 0, 9, 10}));
    // Going back: the setter invalidates the whole frame first, then the frame its part.
    EXPECT_EQ(framesInvalidation(10), (TRect{0, 0, 9, 10}));
    EXPECT_EQ(framesInvalidation(100), (TRect{0, 0, 20, 10}));
    // A handler may draw anywhere: the whole frame.
    rig.c().OnAfterNewFrame = [](TCustomZelvoscreen&, const Bitmap&, Bitmap&) {};
    EXPECT_EQ(framesInvalidation(30), (TRect{0, 0, 20, 10}));
}

// After every frame of every style, the back buffer and the parent's surface hold what a
// repaint of the whole control gives: painting only the invalid area leaves nothing stale.
// Around a frame smaller than the control lies a tiled background; the transition comes from
// a smaller picture (a larger one would stay around the new frame, on the screen as in the
// back buffer, until the control is repainted), and the showing is plain, centred or
// stretched.
class PartialPaint : public ::testing::TestWithParam<FrameShowing> {};

TEST_P(PartialPaint, LeavesWhatAWholeRepaintShows) {
    const FrameShowing showing = GetParam();
    const TPicture background = PictureOf(NumberedPicture(7, 5, 99));
    for (int style = 1; style <= kEffectCount; ++style) {
        ControlRig rig(40, 30);
        rig.c().SetBgPicture(&background);
        rig.c().SetBgMode(bmTiled);
        rig.c().SetCenter(showing.Center);
        rig.c().SetStretch(showing.Stretch);
        rig.c().SetStretchFine(showing.StretchFine);
        rig.c().SetThreaded(false);
        rig.c().SetStyle(0);
        rig.SetPicture(NumberedPicture(24, 14, kOldTag));
        rig.c().Execute();
        rig.host.UpdateNow();
        rig.SetPicture(NumberedPicture(31, 22, kNewTag));
        rig.c().SetStyle(TShowStyle(style));
        rig.c().SetManual(true);
        rig.c().Execute();
        for (const int progress : {9, 33, 34, 70, 20, 99, 100}) {
            rig.c().SetProgress(progress);
            rig.host.UpdateNow();
            const Bitmap backBuffer = rig.c().BackBuffer();
            const Bitmap surface = rig.host.Surface;
            rig.c().Refresh();
            ASSERT_EQ(backBuffer, rig.c().BackBuffer()) << "style " << style << " progress " << progress;
            ASSERT_EQ(surface, rig.host.Surface) << "style " << style << " progress " << progress;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Display, PartialPaint,
                         ::testing::Values(FrameShowing{false, false, false}, FrameShowing{false, false, true},
                                           FrameShowing{true, false, false}, FrameShowing{true, true, false}));

// --- Painting ------------------------------------------------------------------------------

TEST(Painting, CentredFrameInvalidatesItsClientArea) {
    HeadlessHost host(1100, 800);
    TZelvoscreen c(host);
    c.SetAutoSize(false);
    c.SetBounds(10, 20, 1024, 768);
    c.SetCenter(true);
    c.SetManual(true);
    c.SetStyle(5);
    TPicture p = PictureOf(Bitmap(1030, 770, RgbColor(200, 0, 0)));
    c.SetPicture(&p);
    c.Execute();
    EXPECT_EQ(c.PicRect(), (TRect{-3, -1, 1027, 769}));
    host.Invalidations.clear();
    c.SetProgress(50);
    ASSERT_FALSE(host.Invalidations.empty());
    EXPECT_EQ(host.Invalidations.front(), (TRect{7, 19, 1037, 789}));
}

struct BackgroundCase {
    TBackgroundMode mode;
    int bgSize;
    // Back buffer pixel (x, y) shows background pixel (bx, by), or Color when bx < 0.
    int x, y, bx, by;
};

class PaintBackground : public ::testing::TestWithParam<BackgroundCase> {};

TEST_P(PaintBackground, ShowsTheBackgroundByMode) {
    const BackgroundCase k = GetParam();
    ControlRig rig(250, 250);
    rig.c().SetColor(RgbColor(7, 7, 7));
    rig.c().SetBgMode(k.mode);
    const Bitmap bg = NumberedPicture(k.bgSize, k.bgSize, 99);
    const TPicture p = PictureOf(bg);
    rig.c().SetBgPicture(&p);
    rig.c().Refresh();
    const Color24 got = rig.c().BackBuffer().Pixel(k.x, k.y);
    if (k.bx < 0)
        EXPECT_EQ(got, RgbColor(7, 7, 7));
    else
        EXPECT_EQ(got, bg.Pixel(k.bx, k.by));
    EXPECT_EQ(rig.host.Surface.Pixel(k.x, k.y), got);
}

INSTANTIATE_TEST_SUITE_P(Display, PaintBackground,
                         ::testing::Values(
                             // Nine tiles at 0, 100, 200; the last ones cut at the edge.
                             BackgroundCase{bmTiled, 100, 0, 0, 0, 0}, BackgroundCase{bmTiled, 100, 149, 230, 49, 30},
                             BackgroundCase{bmTiled, 100, 249, 249, 49, 49},
                             // A larger centred background: its middle at the middle.
                             BackgroundCase{bmCentered, 400, 0, 0, 75, 75},
                             BackgroundCase{bmCentered, 400, 249, 249, 324, 324},
                             BackgroundCase{bmCentered, 50, 10, 10, -1, -1},
                             BackgroundCase{bmCentered, 50, 100, 100, 0, 0},
                             BackgroundCase{bmStretched, 50, 249, 249, 49, 49},
                             BackgroundCase{bmStretched, 50, 0, 0, 0, 0},
                             BackgroundCase{bmNone, 100, 30, 30, -1, -1}));

TEST(Painting, BackgroundModeChangesInvalidateOnlyWithAGraphic) {
    ControlRig rig(10, 10);
    rig.host.Invalidations.clear();
    rig.c().SetBgMode(bmStretched);
    rig.c().SetStretch(true);
    EXPECT_TRUE(rig.host.Invalidations.empty());
    const TPicture p = PictureOf(Bitmap(4, 4));
    rig.c().SetBgPicture(&p);
    rig.host.Invalidations.clear();
    rig.c().SetBgMode(bmCentered);
    EXPECT_EQ(rig.host.Invalidations.size(), 1u);
}

TEST(Painting, StretchFineShowsTheFrameWithItsAspect) {
    ControlRig rig(1000, 500);
    rig.c().SetColor(RgbColor(1, 1, 1));
    rig.c().SetBgMode(bmNone);
    rig.c().SetStretch(true);
    rig.c().SetStretchFine(true);
    rig.c().SetStyle(0);
    rig.c().SetThreaded(false);
    rig.SetPicture(Bitmap(400, 300, RgbColor(200, 100, 50)));
    rig.c().Execute();
    rig.c().Refresh();
    const Bitmap& b = rig.c().BackBuffer();
    EXPECT_EQ(b.Pixel(165, 250), RgbColor(1, 1, 1));
    EXPECT_EQ(b.Pixel(166, 250), RgbColor(200, 100, 50));
    EXPECT_EQ(b.Pixel(832, 499), RgbColor(200, 100, 50));
    EXPECT_EQ(b.Pixel(833, 250), RgbColor(1, 1, 1));
    // Stretch only: over the whole client area.
    rig.c().SetStretchFine(false);
    rig.c().Refresh();
    EXPECT_EQ(rig.c().BackBuffer().Pixel(0, 0), RgbColor(200, 100, 50));
    EXPECT_EQ(rig.c().BackBuffer().Pixel(999, 499), RgbColor(200, 100, 50));
}

TEST(Painting, TransparentDrawLeavesTheKeyColourOut) {
    HeadlessHost host(20, 10, RgbColor(50, 60, 70));
    TZelvoscreen c(host);
    c.SetAutoSize(false);
    c.SetBounds(0, 0, 20, 10);
    c.SetBgMode(bmNone);
    c.SetColor(RgbColor(0, 0, 0));
    c.SetStyle(0);
    c.SetThreaded(false);
    TPicture p = PictureOf(Bitmap(10, 10, RgbColor(255, 0, 0)));
    c.SetPicture(&p);
    c.TransparentDraw = true;
    c.TransparentColor = RgbColor(0, 0, 0);
    c.Execute();
    c.Refresh();
    EXPECT_EQ(host.Surface.Pixel(5, 5), RgbColor(255, 0, 0));
    EXPECT_EQ(host.Surface.Pixel(15, 5), RgbColor(50, 60, 70));
}

TEST(Painting, PaintMessageOffTheMainThreadOrWhilePaintingIsIgnored) {
    ControlRig rig(10, 10);
    rig.c().Refresh();
    const int painted = rig.host.PaintCount;
    std::thread other([&] { rig.c().PaintMessage(); });
    other.join();
    EXPECT_EQ(rig.host.PaintCount, painted);
    EXPECT_FALSE(rig.c().Painting());
}

TEST(Painting, ResizeKeepsACentredFrameInTheMiddle) {
    HeadlessHost host(300, 200);
    TZelvoscreen c(host);
    c.SetAlign(alClient);
    EXPECT_EQ(c.BoundsRect(), (TRect{0, 0, 300, 200}));
    c.SetCenter(true);
    c.SetStyle(0);
    c.SetThreaded(false);
    TPicture p = PictureOf(Bitmap(100, 100));
    c.SetPicture(&p);  // AutoSize with alClient does not change the size
    EXPECT_EQ(c.BoundsRect(), (TRect{0, 0, 300, 200}));
    c.Execute();
    EXPECT_EQ(c.PicRect(), (TRect{100, 50, 200, 150}));
    host.ResizeParent(500, 400);
    EXPECT_EQ(c.PicRect(), (TRect{200, 150, 300, 250}));
}

TEST(Painting, AutoSizeFollowsThePicture) {
    HeadlessHost host(300, 200);
    TZelvoscreen c(host);
    TPicture p = PictureOf(Bitmap(64, 48));
    c.SetPicture(&p);
    EXPECT_EQ(c.BoundsRect(), (TRect{0, 0, 64, 48}));
    c.SetAutoSize(false);
    TPicture q = PictureOf(Bitmap(30, 30));
    c.SetPicture(&q);
    EXPECT_EQ(c.Width(), 64);
    c.SetAutoSize(true);
    EXPECT_EQ(c.Width(), 30);
}

}  // namespace
