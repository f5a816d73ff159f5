/*
 * Checks timers and posted work, both of which an App frame runs on the main thread. Most timer
 * tests hand RunDue an instant of their own without moving the clock to it, and one goes through
 * FrameAt to show that the frame uses the clock's time. Start counts from the clock, so a test
 * that needs another base sets the clock first. Posts from a worker wait in a queue until a frame
 * drains it, and the worker is joined before that frame so the queue's content is settled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <thread>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/time/TimerService.h"

using engine::MainThread;
using engine::TimerService;
using Lines = std::vector<std::string>;

namespace {

class Timers : public scenetest::SceneTest {
protected:
    TimerService& timers = TimerService::Instance();
    Lines& log = scenetest::Calls();
    TimerService::Id Make(const std::string& name) {
        // The line carries the clock's time, not the instant the tick was due: RunDue(300) with
        // the clock at 0 logs "fast@0".
        return timers.Create([this, name] { log.push_back(name + "@" + std::to_string(engine::NowMs())); });
    }
};

TEST_F(Timers, TicksRunInDueOrderTiesInScheduleOrder) {
    auto slow = Make("slow");
    auto fast = Make("fast");
    auto tie = Make("tie");
    // Up to 300, fast is due at 100, 200 and 300, slow and tie at 300: five ticks. At 300 fast
    // comes last, because that tick was scheduled only after the one at 200, while slow and tie
    // have waited since Start.
    timers.Start(slow, 300, 300);
    timers.Start(fast, 100, 100);
    timers.Start(tie, 300, 300);
    EXPECT_EQ(timers.NextDue(), 100);
    EXPECT_EQ(timers.RunDue(300), 5);
    EXPECT_EQ(log, (Lines{"fast@0", "fast@0", "slow@0", "tie@0", "fast@0"}));
}

TEST_F(Timers, StartZeroDueTicksAtTheNextRunAndRestartDropsTheOldSchedule) {
    auto t = Make("t");
    clock.Set(1000);
    timers.Start(t, 500);
    EXPECT_EQ(timers.RunDue(1000), 1);
    // The first schedule would tick again at 1500. RunDue(1500) counting 1, the tick at 1200,
    // shows that the restart dropped it.
    timers.Start(t, 500, 200);  // new schedule: 1200, 1700...
    EXPECT_EQ(timers.RunDue(1500), 1);
    EXPECT_EQ(timers.NextDue(), 1700);
}

TEST_F(Timers, AStoppedOrRemovedTimerNeverTicksAgain) {
    auto a = Make("a");
    auto b = Make("b");
    timers.Start(a, 100, 100);
    timers.Start(b, 100, 100);
    timers.Stop(a);
    timers.Remove(b);
    EXPECT_EQ(timers.RunDue(10'000), 0);
    EXPECT_FALSE(timers.NextDue());
    EXPECT_FALSE(timers.IsRunning(a));
    EXPECT_FALSE(timers.Exists(b));
    // A tick that stops its own timer: the rest of the window is dropped too.
    TimerService::Id self = 0;
    self = timers.Create([&] {
        log.push_back("self");
        timers.Stop(self);
    });
    timers.Start(self, 10);
    EXPECT_EQ(timers.RunDue(1000), 1);
    EXPECT_EQ(log, (Lines{"self"}));
}

TEST_F(Timers, ANonPositiveIntervalIsRefusedAndLeavesTheTimerAsItWas) {
    engine::LogCapture capture;
    auto t = Make("t");
    EXPECT_FALSE(timers.Start(t, 0));
    EXPECT_FALSE(timers.Start(t, -5));
    EXPECT_FALSE(timers.IsRunning(t));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "must be positive"));
    ASSERT_TRUE(timers.Start(t, 100, 100));
    // A refused Start changes nothing: the timer keeps running and stays due at 100.
    EXPECT_FALSE(timers.Start(t, 0));
    EXPECT_TRUE(timers.IsRunning(t));
    EXPECT_EQ(timers.NextDue(), 100);
}

TEST_F(Timers, AfterAStallOneTickThenBackOnSchedule) {
    auto t = Make("t");
    timers.Start(t, 100, 100);
    EXPECT_EQ(timers.RunDue(900), 9);  // within the lag allowance: every tick
    log.clear();
    // The ticks at 1000, 1100 and so on up to 60000 would be 591. A gap that long is folded into
    // one tick, and the next falls on the old grid at 60100.
    EXPECT_EQ(timers.RunDue(60'000), 1);
    EXPECT_EQ(timers.NextDue(), 60'100);
}

// Delays and periods up to INT64_MAX ms: the timer is due at the end of the
// time line, never at an instant that wrapped into the past.
TEST_F(Timers, TheLongestDelaysAndPeriodsSaturateInsteadOfWrapping) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    auto late = Make("late");
    auto once = Make("once");
    clock.Set(5000);
    // The first tick would be due at 5000 + INT64_MAX, which does not fit and is held at
    // INT64_MAX. The other timer ticks at 5000 and meets the same limit when its next tick is
    // worked out.
    ASSERT_TRUE(timers.Start(late, 1 << 30, kMax));
    ASSERT_TRUE(timers.Start(once, kMax, 0));
    EXPECT_EQ(timers.NextDue(), 5000);
    // One millisecond short of the end, so the ticks held at INT64_MAX stay out of the count.
    EXPECT_EQ(timers.RunDue(kMax - 1), 1) << "only the first tick of the long period";
    EXPECT_EQ(log, (Lines{"once@5000"}));
    EXPECT_EQ(timers.NextDue(), kMax);
}

TEST_F(Timers, AThrowingTickIsLoggedAndTheTimerGoesOn) {
    engine::LogCapture capture;
    auto t = timers.Create([] { throw std::runtime_error("tick broke"); });
    timers.Start(t, 100, 100);
    // The ticks at 100 and 200 both throw and both count.
    EXPECT_EQ(timers.RunDue(200), 2);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "tick broke"));
    EXPECT_TRUE(timers.IsRunning(t));
}

TEST_F(Timers, ATimerBoundToAnOwnerFallsSilentOnceTheOwnerIsGone) {
    auto owner = std::make_shared<int>(0);
    int ticks = 0;
    auto t = timers.Create([&] { ++ticks; }, owner);
    timers.Start(t, 100, 100);
    timers.RunDue(200);
    EXPECT_EQ(ticks, 2);
    // This drops the last reference, so the binding must not itself keep the owner alive. The
    // ticks due at 300, 400 and 500 then leave the count at 2.
    owner.reset();
    timers.RunDue(500);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Timers, TheFrameLoopRunsDueTicksAtTheClocksTime) {
    auto t = Make("t");
    timers.Start(t, 300, 300);
    FrameAt(299);
    EXPECT_TRUE(log.empty());
    // The ticks due at 300 and 600 both run in this frame, and both read 600 because the clock has
    // already moved.
    FrameAt(600);
    EXPECT_EQ(log, (Lines{"t@600", "t@600"}));
}

class Posts : public scenetest::SceneTest {};

TEST_F(Posts, OnTheMainThreadItRunsAtOnceFromElsewhereAtTheNextDrainInOrder) {
    Lines& log = scenetest::Calls();
    engine::ExecuteOnMainThread([&] { log.push_back("now"); });
    EXPECT_EQ(log, (Lines{"now"}));
    std::thread worker([&] {
        engine::ExecuteOnMainThread([&] { log.push_back("first"); });
        engine::ExecuteOnMainThread([&] { log.push_back("second"); });
    });
    worker.join();
    // Still one line after the join: the worker's calls were queued and did not run on its thread.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(MainThread::Pending(), 2u);
    FrameAt(0);
    EXPECT_EQ(log, (Lines{"now", "first", "second"}));
}

TEST_F(Posts, WorkPostedDuringADrainWaitsForTheNextFrame) {
    Lines& log = scenetest::Calls();
    // Post queues even on the main thread, unlike ExecuteOnMainThread, which runs its work at once
    // there.
    MainThread::Post([&] {
        log.push_back("a");
        MainThread::Post([&] { log.push_back("b"); });
    });
    FrameAt(0);
    EXPECT_EQ(log, (Lines{"a"}));
    FrameAt(16);
    EXPECT_EQ(log, (Lines{"a", "b"}));
}

TEST_F(Posts, APostBoundToAnOwnerIsDroppedOnceTheOwnerIsGone) {
    Lines& log = scenetest::Calls();
    engine::Node& root = engine::SceneManager::Root();
    auto& gone = root.AddChild("Gone").AddComponent<scenetest::Recorder>("gone");
    auto& kept = root.AddChild("Kept").AddComponent<scenetest::Recorder>("kept");
    std::thread worker([&] {
        engine::ExecuteOnMainThread([&] { log.push_back("for gone"); }, gone.LifeToken());
        engine::ExecuteOnMainThread([&] { log.push_back("for kept"); }, kept.LifeToken());
    });
    worker.join();
    gone.node()->Destroy();
    // Drops the lines from waking both recorders and destroying one. The frame still adds
    // lifecycle lines for kept, so the checks count single entries and do not compare the whole
    // list.
    log.clear();
    FrameAt(0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "for gone"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "for kept"), 1);
    // On the main thread an expired owner means nothing runs either.
    auto token = kept.LifeToken();
    kept.node()->Destroy();
    engine::ExecuteOnMainThread([&] { log.push_back("late"); }, token);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late"), 0);
}

TEST_F(Posts, AThrowingPostIsLoggedAndTheNextStillRuns) {
    engine::LogCapture capture;
    Lines& log = scenetest::Calls();
    MainThread::Post([] { throw std::runtime_error("post broke"); });
    MainThread::Post([&] { log.push_back("next"); });
    FrameAt(0);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "post broke"));
    EXPECT_EQ(log, (Lines{"next"}));
}

}  // namespace
