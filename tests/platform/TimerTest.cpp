// The framework timer and the main-thread call queue, on a headless application.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "MainThread.h"
#include "TestApplication.h"
#include "Timer.h"

namespace {

class PlatformQtTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureTestApplication(); }
};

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

}  // namespace
