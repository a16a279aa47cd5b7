// The frame loop: how many frames a transition composes, which events fire, stopping, manual
// driving, and the pacing of both frame drivers.
#include "DisplayFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Counts what a transition does.
struct Recorder {
    // Progress of each frame, recorded from OnAfterNewFrame, so the count equals the composed
    // frames and front/back give the first and last Progress values.
    std::vector<int> frames;  // Progress of every composed frame
    int progressEvents = 0;
    int completions = 0;
    // Host clock reading at each composed frame, kept at the same index as frames.
    std::vector<std::uint32_t> frameTicks;

    // Replaces the control's OnAfterNewFrame, OnProgress and OnComplete handlers. The lambdas
    // capture this and the rig by reference, so both must outlive any transition that may still
    // call them.
    void Attach(ControlRig& rig) {
        TZelvoscreen& c = rig.c();
        c.OnAfterNewFrame = [this, &rig](TCustomZelvoscreen& s, const Bitmap&, Bitmap&) {
            frames.push_back(s.Progress());
            frameTicks.push_back(rig.host.TickCount());
        };
        c.OnProgress = [this](TCustomZelvoscreen&) { ++progressEvents; };
        c.OnComplete = [this](TCustomZelvoscreen&) { ++completions; };
    }
    // Resets the counters by assigning a fresh Recorder. The attached handlers keep working
    // because they capture this, which does not change.
    void Reset() { *this = Recorder{}; }
};

// Runs a transition to its end in the chosen mode.
void RunTransition(ControlRig& rig, bool threaded) {
    // In message-loop mode, Execute returns only after the transition has ended. In threaded mode,
    // the host is pumped until Busy clears. An ASSERT failure here returns only from this helper,
    // not from the calling test.
    rig.c().SetThreaded(threaded);
    rig.c().Execute();
    if (threaded) {
        ASSERT_TRUE(rig.host.RunUntil([&] { return !rig.c().Busy(); }));
    }
}

// One row of the step table: the Step and Reverse settings, where Progress starts, how many frames
// the run must compose, and the Progress of the first and last frame.
struct StepCase {
    int step;
    bool reverse;
    int priorProgress;  // 0: a new control; 100: after a full forward transition
    int frames;
    int firstFrame;
    int lastFrame;
};

class StepTable : public ::testing::TestWithParam<std::tuple<StepCase, bool>> {};

TEST_P(StepTable, FramesEventsAndCompletion) {
    // Combine pairs every StepCase with threaded false and true, so each row is checked under both
    // frame drivers.
    const auto [k, threaded] = GetParam();
    ControlRig rig(16, 12);
    // The fake clock and Delay 0 keep the many frames from taking real time.
    rig.host.UseFakeClock();
    rig.c().SetDelay(0);
    rig.SetPicture(NumberedPicture(16, 12, kNewTag));
    // The prior transition runs before the Recorder is attached, so its frames are not counted.
    if (k.priorProgress == 100) RunTransition(rig, threaded);
    ASSERT_EQ(rig.c().Progress(), k.priorProgress);
    Recorder rec;
    rec.Attach(rig);
    rig.c().SetStep(k.step);
    rig.c().SetReverse(k.reverse);
    RunTransition(rig, threaded);

    EXPECT_FALSE(rig.c().Busy());
    // ASSERT rather than EXPECT, so front() and back() below are never called on an empty vector.
    ASSERT_EQ(int(rec.frames.size()), k.frames);
    EXPECT_EQ(rec.frames.front(), k.firstFrame);
    EXPECT_EQ(rec.frames.back(), k.lastFrame);
    EXPECT_EQ(rec.progressEvents, k.frames);
    EXPECT_EQ(rec.completions, 1);
    // After completion the control holds no old or new image and no animation thread.
    EXPECT_EQ(rig.c().OldImage(), nullptr);
    EXPECT_EQ(rig.c().NewImage(), nullptr);
    EXPECT_FALSE(rig.c().HasAnimateThread());
}

// Traced examples. Step 3 gives 3, 6, ..., 99 (33 frames), then 102 clamped to 100, for 34 frames.
// Reverse step 4 from 0 gives a start frame at 100, then 96 down to 0, for 26 frames. Reverse step
// 7 from 100 gives 93 down to 2 (14 frames), then -5 stored as 0, for 15 frames.
INSTANTIATE_TEST_SUITE_P(
    Display, StepTable,
    ::testing::Combine(::testing::Values(
                           // Step 4 from a new control: no start frame, 4, 8, ..., 100.
                           StepCase{4, false, 0, 25, 4, 100},
                           // Step 3: ..., 99, then 102 stored as 100.
                           StepCase{3, false, 0, 34, 3, 100},
                           // Step 100 after a transition: the start frame at 0, then 100.
                           StepCase{100, false, 100, 2, 0, 100},
                           StepCase{100, false, 0, 1, 100, 100},
                           // Reverse from 0: the start frame at 100, then down to 0.
                           StepCase{4, true, 0, 26, 100, 0},
                           StepCase{7, true, 100, 15, 93, 0},
                           // Step 0 is stored as 1; 250 as 100.
                           StepCase{0, false, 0, 100, 1, 100}, StepCase{250, false, 0, 1, 100, 100}),
                       ::testing::Bool()));

// Checks the control's defaults on a new control, then checks that SetStep clamps its argument
// into 1..100.
TEST(Stepping, StepAndInitialValues) {
    HeadlessHost host(300, 300);
    TZelvoscreen c(host);
    EXPECT_EQ(c.Style(), 101);
    EXPECT_EQ(c.Delay(), 30);
    EXPECT_EQ(c.Step(), 4);
    EXPECT_EQ(c.BgMode(), bmTiled);
    EXPECT_TRUE(c.Threaded());
    EXPECT_TRUE(c.AutoSize());
    EXPECT_EQ(c.ThreadPriority(), tpNormal);
    EXPECT_EQ(c.Progress(), 0);
    EXPECT_FALSE(c.Busy() || c.Manual() || c.Reverse() || c.Center() || c.Stretch() || c.StretchFine());
    EXPECT_EQ(c.BoundsRect(), (TRect{0, 0, 100, 100}));
    EXPECT_TRUE(c.ScreenBitmap().IsEmpty());
    EXPECT_EQ(c.FitMode, 0);
    EXPECT_EQ(c.CaptionPosition, 0);
    EXPECT_FALSE(c.TransparentDraw || c.PadToClient || c.RandomPlacement);
    c.SetStep(0);
    EXPECT_EQ(c.Step(), 1);
    c.SetStep(250);
    EXPECT_EQ(c.Step(), 100);
}

// Execute with no picture leaves the control idle. In manual mode, only SetProgress composes
// frames: SetProgress(30) makes the single recorded frame.
TEST(Stepping, ExecuteWithoutPictureOrWhileBusyDoesNothing) {
    ControlRig rig(8, 8);
    Recorder rec;
    rec.Attach(rig);
    rig.c().Execute();
    EXPECT_FALSE(rig.c().Busy());
    rig.SetPicture(NumberedPicture(8, 8, kNewTag));
    rig.c().SetManual(true);
    rig.c().Execute();
    ASSERT_TRUE(rig.c().Busy());
    rig.c().SetProgress(30);
    // This Execute is ignored while Busy, so no second start frame is composed and Progress stays
    // at 30.
    rig.c().Execute();  // ignored: no start frame, Progress stays
    EXPECT_EQ(rig.c().Progress(), 30);
    EXPECT_EQ(rec.frames.size(), 1u);
    EXPECT_EQ(rec.completions, 0);
    rig.c().Clear();  // ignored while Busy
    EXPECT_FALSE(rig.c().ScreenBitmap().IsEmpty());
}

// SetProgress is ignored unless a transition is Busy: Progress stays at 0 and no handler fires.
TEST(Stepping, ProgressWhileIdleDoesNothing) {
    ControlRig rig(8, 8);
    Recorder rec;
    rec.Attach(rig);
    rig.c().SetProgress(50);
    EXPECT_EQ(rig.c().Progress(), 0);
    EXPECT_TRUE(rec.frames.empty());
    EXPECT_EQ(rec.progressEvents, 0);
}

// Manual mode must behave the same under both drivers.
TEST(Stepping, ManualDrivingInBothModes) {
    for (const bool threaded : {false, true}) {
        SCOPED_TRACE(threaded);
        ControlRig rig(8, 8);
        rig.host.UseFakeClock();
        rig.c().SetDelay(0);
        rig.c().SetThreaded(threaded);
        Recorder rec;
        rec.Attach(rig);
        rig.SetPicture(NumberedPicture(8, 8, kNewTag));
        rig.c().SetManual(true);
        EXPECT_EQ(rig.c().Progress(), 0);
        // A manual Execute makes the control Busy but composes no frame. Each SetProgress below
        // composes exactly one frame.
        rig.c().Execute();
        EXPECT_TRUE(rig.c().Busy());
        EXPECT_TRUE(rec.frames.empty());
        rig.c().SetProgress(50);
        EXPECT_EQ(rec.frames, std::vector<int>{50});
        EXPECT_EQ(rec.progressEvents, 1);
        // Reaching 100 by hand does not end a manual transition.
        rig.c().SetProgress(250);
        EXPECT_EQ(rig.c().Progress(), 100);
        EXPECT_TRUE(rig.c().Busy());
        rig.c().SetProgress(50);
        rec.Reset();
        // Leaving manual mode resumes automatic stepping from 50, so the first frame is 50 + Step
        // 4 = 54. In message-loop mode SetManual(false) itself runs the transition to the end,
        // which is why no pumping is needed there.
        rig.c().SetManual(false);
        if (threaded) {
            ASSERT_TRUE(rig.host.RunUntil([&] { return !rig.c().Busy(); }));
        }
        EXPECT_FALSE(rig.c().Busy());
        EXPECT_EQ(rec.frames.front(), 54);
        EXPECT_EQ(rec.frames.back(), 100);
        EXPECT_EQ(rec.completions, 1);
    }
}

// Turning Manual on during a threaded run stops the thread but keeps the transition Busy with its
// new image held. A later Stop ends it without OnComplete.
TEST(Stepping, ManualSetWhileAnimatingKeepsTheTransitionBusy) {
    ControlRig rig(8, 8);
    rig.c().SetDelay(1);
    rig.SetPicture(NumberedPicture(8, 8, kNewTag));
    Recorder rec;
    rec.Attach(rig);
    rig.c().Execute();
    ASSERT_TRUE(rig.host.RunUntil([&] { return rig.c().Progress() >= 20; }));
    rig.c().SetManual(true);
    ASSERT_TRUE(rig.host.RunUntil([&] { return !rig.c().HasAnimateThread(); }));
    EXPECT_TRUE(rig.c().Busy());
    EXPECT_NE(rig.c().NewImage(), nullptr);
    EXPECT_EQ(rec.completions, 0);
    rig.c().Stop();
    EXPECT_FALSE(rig.c().Busy());
    EXPECT_EQ(rec.completions, 0);
}

TEST(Stepping, StopInTheMiddleOfTheMessageLoop) {
    ControlRig rig(10, 10);
    rig.host.UseFakeClock();
    rig.c().SetThreaded(false);
    rig.SetPicture(NumberedPicture(10, 10, kNewTag));
    Recorder rec;
    rec.Attach(rig);
    // OnPump is called while the non-threaded Execute runs its message loop. With Step 4, Progress
    // hits 48 exactly on the 12th frame, and Stop then makes Execute return.
    rig.host.OnPump = [&] {
        if (rig.c().Progress() == 48) rig.c().Stop();
    };
    rig.c().Execute();
    // Cleared so that the next run is not stopped again when it reaches 48.
    rig.host.OnPump = nullptr;
    EXPECT_FALSE(rig.c().Busy());
    EXPECT_EQ(rig.c().Progress(), 48);
    EXPECT_EQ(rec.completions, 0);
    EXPECT_EQ(rec.frames.back(), 48);
    EXPECT_EQ(rig.c().OldImage(), nullptr);

    // The next forward transition goes back to 0: whole frame invalidated, start frame.
    rec.Reset();
    // Cleared so that front() is the first invalidation of the new run.
    rig.host.Invalidations.clear();
    rig.c().Execute();
    ASSERT_FALSE(rec.frames.empty());
    EXPECT_EQ(rec.frames.front(), 0);
    EXPECT_EQ(rig.host.Invalidations.front(), (TRect{0, 0, 10, 10}));
    // 26 frames: the start frame at 0, plus 4 to 100 in steps of 4.
    EXPECT_EQ(rec.frames.size(), 26u);
    EXPECT_EQ(rec.completions, 1);
}

// Stop waits for the thread. A frame already in flight may still be composed, so the frame count
// and Progress may grow by at most one frame (Step 4).
TEST(Stepping, StopWhileThreadedWaitsAndComposesAtMostOneMoreFrame) {
    ControlRig rig(10, 10);
    rig.c().SetDelay(2);
    rig.SetPicture(NumberedPicture(10, 10, kNewTag));
    Recorder rec;
    rec.Attach(rig);
    rig.c().Execute();
    ASSERT_TRUE(rig.host.RunUntil([&] { return rig.c().Progress() >= 20; }));
    const std::size_t before = rec.frames.size();
    const int progress = rig.c().Progress();
    rig.c().Stop();
    EXPECT_FALSE(rig.c().Busy());
    EXPECT_FALSE(rig.c().HasAnimateThread());
    EXPECT_LE(rec.frames.size(), before + 1);
    EXPECT_LE(rig.c().Progress(), progress + 4);
    EXPECT_EQ(rec.completions, 0);
    EXPECT_EQ(rig.c().NewImage(), nullptr);
    // Nothing is left to run afterwards.
    rig.host.RunUntil([] { return false; }, 20);
    EXPECT_LE(rec.frames.size(), before + 1);
    EXPECT_EQ(rec.completions, 0);
}

// Calls Stop from inside OnProgress, which runs during the thread's own step. The test passes only
// if that Stop returns without waiting on itself.
TEST(Stepping, StopFromAHandlerOfTheThreadsOwnStepDoesNotDeadlock) {
    ControlRig rig(10, 10);
    rig.c().SetDelay(0);
    rig.SetPicture(NumberedPicture(10, 10, kNewTag));
    Recorder rec;
    rec.Attach(rig);
    rig.c().OnProgress = [&](TCustomZelvoscreen& s) {
        if (s.Progress() == 20) s.Stop();
    };
    rig.c().Execute();
    ASSERT_TRUE(rig.host.RunUntil([&] { return !rig.c().Busy(); }));
    // Extra pumping, so any late calls would show up as another frame or a completion.
    rig.host.RunUntil([] { return false; }, 20);
    EXPECT_EQ(rig.c().Progress(), 20);
    EXPECT_EQ(rec.frames.back(), 20);
    EXPECT_EQ(rec.completions, 0);
    EXPECT_EQ(rig.c().NewImage(), nullptr);
    // The next transition runs normally.
    rig.c().OnProgress = nullptr;
    rig.c().Execute();
    ASSERT_TRUE(rig.host.RunUntil([&] { return !rig.c().Busy(); }));
    EXPECT_EQ(rec.completions, 1);
}

// Handlers that stop the transition in the middle of a frame: the frame is left unfinished,
// nothing reads the released pictures, and the last frame does not complete a second time.
TEST(Stepping, StopFromAFrameHandlerInTheMessageLoop) {
    // stopAt is the Progress at which the handler calls Stop. For the progress and after handlers
    // it is the final frame, 100, which checks that stopping on the last frame suppresses
    // OnComplete.
    struct Case {
        const char* handler;
        int stopAt;
    };
    for (const Case k : {Case{"before", 48}, Case{"custom", 48}, Case{"progress", 100}, Case{"after", 100}}) {
        SCOPED_TRACE(k.handler);
        ControlRig rig(10, 10);
        rig.host.UseFakeClock();
        rig.c().SetThreaded(false);
        rig.c().SetDelay(0);
        // Only the custom case switches to Style 0 before hooking OnCustomDraw.
        if (std::string(k.handler) == "custom") rig.c().SetStyle(0);
        rig.SetPicture(NumberedPicture(10, 10, kNewTag));
        int completions = 0;
        rig.c().OnComplete = [&](TCustomZelvoscreen&) { ++completions; };
        auto stopHere = [&](TCustomZelvoscreen& s) {
            if (s.Progress() == k.stopAt) s.Stop();
        };
        const std::string h = k.handler;
        if (h == "before") rig.c().OnBeforeNewFrame = [&](TCustomZelvoscreen& s, const Bitmap&, Bitmap&) { stopHere(s); };
        if (h == "custom") rig.c().OnCustomDraw = [&](TCustomZelvoscreen& s, const Bitmap&, Bitmap&) { stopHere(s); };
        if (h == "after") rig.c().OnAfterNewFrame = [&](TCustomZelvoscreen& s, const Bitmap&, Bitmap&) { stopHere(s); };
        if (h == "progress") rig.c().OnProgress = stopHere;
        rig.c().Execute();
        EXPECT_FALSE(rig.c().Busy());
        EXPECT_EQ(rig.c().Progress(), k.stopAt);
        EXPECT_EQ(completions, 0);
    }
}

// The counters are declared outside the scope because the handlers capture them by reference and
// must not outlive them.
TEST(Stepping, DestroyingDuringAThreadedTransitionWaitsWithoutCompleting) {
    int completions = 0;
    int frames = 0;
    {
        ControlRig rig(10, 10);
        rig.c().SetDelay(1);
        rig.SetPicture(NumberedPicture(10, 10, kNewTag));
        rig.c().OnComplete = [&](TCustomZelvoscreen&) { ++completions; };
        rig.c().OnAfterNewFrame = [&](TCustomZelvoscreen&, const Bitmap&, Bitmap&) { ++frames; };
        rig.c().Execute();
        ASSERT_TRUE(rig.host.RunUntil([&] { return frames >= 3; }));
        // Destroying the control during a threaded run must wait for the thread and must not fire
        // OnComplete.
        rig.control.reset();
    }
    EXPECT_EQ(completions, 0);
}

// The exception thrown on the thread at Progress 40 loses only that frame. The transition still
// reaches 100 and completes exactly once.
TEST(Stepping, FailingFrameOnTheThreadIsDroppedAndTheTransitionCompletes) {
    ControlRig rig(10, 10);
    rig.c().SetDelay(0);
    rig.SetPicture(NumberedPicture(10, 10, kNewTag));
    int completions = 0;
    rig.c().OnComplete = [&](TCustomZelvoscreen&) { ++completions; };
    rig.c().OnAfterNewFrame = [](TCustomZelvoscreen& s, const Bitmap&, Bitmap&) {
        if (s.Progress() == 40) throw std::runtime_error("frame failed");
    };
    rig.c().Execute();
    ASSERT_TRUE(rig.host.RunUntil([&] { return !rig.c().Busy(); }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rig.c().Progress(), 100);
}

TEST(Stepping, FailureWhileStartingReleasesEverythingAndReachesTheCaller) {
    ControlRig rig(10, 10);
    rig.c().SetThreaded(false);
    rig.SetPicture(NumberedPicture(10, 10, kNewTag));
    // Because Execute composes the start frame itself, the exception from OnBeforeNewFrame
    // propagates out of Execute. The control must still end idle, with both images released.
    rig.c().SetReverse(true);  // the start frame (Progress 100) is composed by Execute itself
    rig.c().OnBeforeNewFrame = [](TCustomZelvoscreen&, const Bitmap&, Bitmap&) { throw std::runtime_error("x"); };
    EXPECT_THROW(rig.c().Execute(), std::runtime_error);
    EXPECT_FALSE(rig.c().Busy());
    EXPECT_EQ(rig.c().OldImage(), nullptr);
    EXPECT_EQ(rig.c().NewImage(), nullptr);
}

// Threaded pacing on the fake clock: a pass starts max(Delay, elapsed) after the previous one.
TEST(Stepping, ThreadPacesByDelayMinusComposeTime) {
    // composeMs is simulated by advancing the clock inside OnProgress. Step 25 gives four frames,
    // so there are three spacings. Traced: compose 10 with Delay 30 gives 30; compose 50 with
    // Delay 30 gives 50; compose 5 with Delay 0 gives 5.
    struct Case {
        int composeMs;
        int delay;
        std::uint32_t spacing;
    };
    for (const Case k : {Case{10, 30, 30}, Case{50, 30, 50}, Case{5, 0, 5}}) {
        SCOPED_TRACE(k.composeMs);
        ControlRig rig(8, 8);
        rig.host.UseFakeClock(1000, 0);
        rig.c().SetDelay(std::uint16_t(k.delay));
        rig.c().SetStep(25);
        rig.SetPicture(NumberedPicture(8, 8, kNewTag));
        std::vector<std::uint32_t> ticks;
        rig.c().OnProgress = [&](TCustomZelvoscreen&) {
            ticks.push_back(rig.host.TickCount());
            rig.host.AdvanceClock(std::uint32_t(k.composeMs));
        };
        rig.c().Execute();
        ASSERT_TRUE(rig.host.RunUntil([&] { return !rig.c().Busy(); }));
        ASSERT_EQ(ticks.size(), 4u);
        // Unsigned subtraction of adjacent ticks, compared with the expected spacing.
        for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], k.spacing);
    }
}

// The message loop starts the next frame at the first tick more than Delay after the last.
TEST(Stepping, MessageLoopStartsEachFrameAfterDelay) {
    ControlRig rig(8, 8);
    rig.host.UseFakeClock(0, 1);
    rig.c().SetThreaded(false);
    rig.c().SetDelay(30);
    rig.c().SetStep(25);
    rig.SetPicture(NumberedPicture(8, 8, kNewTag));
    std::vector<std::uint32_t> ticks;
    rig.c().OnProgress = [&](TCustomZelvoscreen&) { ticks.push_back(rig.host.TickCount()); };
    rig.c().Execute();
    ASSERT_EQ(ticks.size(), 4u);
    // With Delay 30, the first tick strictly past 30 is 31, so the four frames of Step 25 are 31
    // ticks apart.
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], 31u);
}

// Clear on an idle control empties the screen bitmap, keeps the picture rectangle unchanged, and
// asks the host to repaint.
TEST(Stepping, ClearDropsTheFrameWhenIdle) {
    ControlRig rig(8, 8);
    rig.c().SetThreaded(false);
    rig.c().SetDelay(0);
    rig.SetPicture(NumberedPicture(8, 8, kNewTag));
    rig.c().Execute();
    ASSERT_FALSE(rig.c().ScreenBitmap().IsEmpty());
    const TRect picRect = rig.c().PicRect();
    rig.host.Invalidations.clear();
    rig.c().Clear();
    EXPECT_TRUE(rig.c().ScreenBitmap().IsEmpty());
    EXPECT_EQ(rig.c().PicRect(), picRect);
    EXPECT_FALSE(rig.host.Invalidations.empty());
}

}  // namespace
