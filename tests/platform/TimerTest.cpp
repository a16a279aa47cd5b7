// The framework timer and the main-thread call queue, on a headless application.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "MainThread.h"
#include "TestApplication.h"
#include "Timer.h"

namespace {

// Each test needs the headless application from EnsureTestApplication, because timers and posted
// calls run only when RunEventsUntil pumps its events.
class PlatformQtTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureTestApplication(); }
};

// A new timer starts enabled with a 1000 ms interval. The handler disables the timer on its third
// tick, and 60 ms more of events show that no fourth tick comes.
TEST_F(PlatformQtTest, TimerFiresRepeatedlyOnTheMainThreadWhileEnabled) {
    TTimer timer;
    EXPECT_EQ(timer.Interval(), 1000);
    EXPECT_TRUE(timer.Enabled());
    int ticks = 0;
    timer.OnTimer = [&] {
        EXPECT_TRUE(IsMainThread());
        if (++ticks == 3) timer.SetEnabled(false);
    };
    timer.SetInterval(10);
    EXPECT_TRUE(RunEventsUntil([&] { return ticks == 3; }, 5000));
    RunEventsUntil([] { return false; }, 60);
    EXPECT_EQ(ticks, 3) << "a disabled timer fired";
}

// An enabled timer with interval 0 stays silent; setting 5 ms then makes it tick.
TEST_F(PlatformQtTest, IntervalZeroNeverFires) {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(0);
    timer.SetEnabled(true);
    RunEventsUntil([] { return false; }, 60);
    EXPECT_EQ(ticks, 0);
    timer.SetInterval(5);
    EXPECT_TRUE(RunEventsUntil([&] { return ticks > 0; }, 5000));
}

// The handler deletes its own timer on the first tick; further pumping must bring neither a crash
// nor a second tick.
TEST_F(PlatformQtTest, TimerMayBeDestroyedByItsOwnHandler) {
    auto timer = std::make_unique<TTimer>();
    int ticks = 0;
    timer->SetInterval(5);
    timer->OnTimer = [&] {
        ++ticks;
        timer.reset();
    };
    EXPECT_TRUE(RunEventsUntil([&] { return timer == nullptr; }, 5000));
    RunEventsUntil([] { return false; }, 30);
    EXPECT_EQ(ticks, 1);
}

// Five calls are posted from a worker thread. None runs before events are pumped, even after join,
// and then they run on the main thread in posting order.
TEST_F(PlatformQtTest, PostedCallsRunOnTheMainThreadInOrder) {
    std::vector<int> order;
    bool workerWasMain = true;
    std::thread worker([&] {
        workerWasMain = IsMainThread();
        for (int i = 0; i < 5; ++i)
            PostToMainThread([&order, i] {
                EXPECT_TRUE(IsMainThread());
                order.push_back(i);
            });
    });
    worker.join();
    EXPECT_FALSE(workerWasMain);
    EXPECT_TRUE(order.empty()) << "posted calls wait for the event loop";
    EXPECT_TRUE(RunEventsUntil([&] { return order.size() == 5; }, 5000));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Posters racing each other and the main thread's draining: every call runs once, on the main
// thread, each poster's calls in the order it posted them, and the values a poster wrote before
// posting are seen by the call (the sanitizer build checks that hand-over).
TEST_F(PlatformQtTest, CallsPostedFromRacingThreadsAllRunInEachPostersOrder) {
    // Four threads each post 500 calls. Each call carries a freshly filled shared payload, so a
    // value written before posting must be visible when the call runs. After all threads are
    // joined, 20 ms more of events would catch any call that ran twice.
    constexpr int kPosters = 4;
    constexpr int kCallsEach = 500;
    std::vector<std::vector<int>> seen(kPosters);
    int ran = 0;
    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p)
        posters.emplace_back([&seen, &ran, p] {
            for (int i = 0; i < kCallsEach; ++i) {
                auto payload = std::make_shared<std::vector<int>>(8, i);
                PostToMainThread([&seen, &ran, p, payload] {
                    EXPECT_TRUE(IsMainThread());
                    seen[p].push_back(payload->back());
                    ++ran;
                });
            }
        });
    EXPECT_TRUE(RunEventsUntil([&] { return ran == kPosters * kCallsEach; }, 10000));
    for (auto& poster : posters) poster.join();
    RunEventsUntil([] { return false; }, 20);
    EXPECT_EQ(ran, kPosters * kCallsEach);
    for (int p = 0; p < kPosters; ++p) {
        ASSERT_EQ(seen[p].size(), std::size_t{kCallsEach}) << "poster " << p;
        for (int i = 0; i < kCallsEach; ++i) ASSERT_EQ(seen[p][i], i) << "poster " << p;
    }
}

}  // namespace
