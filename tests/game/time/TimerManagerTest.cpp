/*
 * Checks TimerManager's registry of named timers: registering, starting, stopping and removing
 * them, singly or all at once. Time comes from a manual clock, so a callback runs only when a test
 * calls RunNow or Advance, and tick counts are exact. Many tests also compare the console lines in
 * full, which pins their wording and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/time/TimerManager.h"
#include "tests/game/time/TimerTestClock.h"

namespace {

using Lines = std::vector<std::string>;

class TimerManagerTest : public ::testing::Test {
protected:
    // Declared first, so the manual clock is installed before the TimerManager is built and, as
    // members are destroyed in reverse, is removed only after it.
    TimerTestClock clock;
    engine::LogCapture log;
    TimerManager timers;
};

TEST_F(TimerManagerTest, RegisteredTimerWaitsForItsStart) {
    int ticks = 0;
    timers.RegisterTimer("Timer", 300, [&] { ++ticks; });
    EXPECT_TRUE(timers.IsTimerExist("Timer"));
    clock.Advance(1000);
    EXPECT_EQ(ticks, 0);
    timers.StartTimer("Timer");
    clock.RunNow();
    EXPECT_EQ(ticks, 1);  // at once
    clock.Advance(900);
    // One tick at the start plus those at 300, 600 and 900 ms.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(log.ConsoleLines(), (Lines{"计时器 Timer 注册成功。", "计时器 Timer 已启动。"}));
}

TEST_F(TimerManagerTest, WithAllStartedANewTimerRunsFromItsRegistration) {
    // The started state outlasts this call on an empty registry: a timer registered afterwards
    // runs without a StartTimer and logs one combined line in place of two.
    timers.StartAllTimers();
    int ticks = 0;
    timers.RegisterTimer("Process", 500, [&] { ++ticks; });
    clock.RunNow();
    EXPECT_EQ(ticks, 1);
    clock.Advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(log.ConsoleLines(), (Lines{"所有计时器已启动。", "计时器 Process 注册后立即启动。"}));
}

TEST_F(TimerManagerTest, StartingARunningTimerTicksAtOnceAndRestartsItsPeriod) {
    std::vector<int64_t> at;
    timers.RegisterTimer("T", 300, [&] { at.push_back(clock.Now()); });
    timers.StartTimer("T");
    clock.Advance(200);
    timers.StartTimer("T");
    clock.Advance(400);
    // The second start at 200 ticks at once and drops the tick that was due at 300; the next one
    // comes a full period later, at 500.
    EXPECT_EQ(at, (std::vector<int64_t>{0, 200, 500}));
}

TEST_F(TimerManagerTest, StartAllRestartsSinglyStoppedTimers) {
    int a = 0, b = 0;
    timers.RegisterTimer("A", 100, [&] { ++a; });
    timers.RegisterTimer("B", 100, [&] { ++b; });
    timers.StartAllTimers();
    clock.RunNow();
    timers.StopTimer("A");
    clock.Advance(300);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 4);
    // Everything was started once already, but the call must still bring back A, which was stopped
    // on its own. B ran on meanwhile, with ticks at 0, 100, 200 and 300.
    timers.StartAllTimers();
    clock.RunNow();
    EXPECT_EQ(a, 2);
}

TEST_F(TimerManagerTest, StopAllWritesOneLinePerTimerThenItsOwn) {
    timers.RegisterTimer("A", 100, nullptr);  // a null callback ticks as nothing
    timers.RegisterTimer("B", 100, nullptr);
    timers.StartAllTimers();
    // Lets the null callbacks come due several times before the stop.
    clock.Advance(250);
    // Forgets the registration and start lines, so that only the lines of the stop are compared.
    log.Clear();
    timers.StopAllTimers();
    EXPECT_FALSE(timers.AllTimersStarted());
    EXPECT_EQ(log.ConsoleLines(), (Lines{"计时器 A 已停止。", "计时器 B 已停止。", "所有计时器已停止。"}));
}

TEST_F(TimerManagerTest, EmptyRegistryGlobalSwitchesWriteOnlyTheirLine) {
    timers.StopAllTimers();
    timers.StartAllTimers();
    EXPECT_TRUE(timers.AllTimersStarted());
    EXPECT_EQ(log.ConsoleLines(), (Lines{"所有计时器已停止。", "所有计时器已启动。"}));
}

TEST_F(TimerManagerTest, DuplicateRegistrationKeepsTheFirstUntilUnregistered) {
    std::string who;
    timers.RegisterTimer("Timer", 300, [&] { who += "1"; });
    timers.RegisterTimer("Timer", 50, [&] { who += "2"; });
    timers.StartTimer("Timer");
    clock.Advance(300);
    // Ticks at 0 and 300 show the first callback with its first period; the refused registration
    // changed neither.
    EXPECT_EQ(who, "11");
    timers.UnregisterTimer("Timer");
    timers.RegisterTimer("Timer", 50, [&] { who += "2"; });
    timers.StartTimer("Timer");
    clock.Advance(100);
    // The new timer starts at 300 with a 50 ms period, so it ticks at 300, 350 and 400.
    EXPECT_EQ(who, "11222");
    EXPECT_EQ(log.ConsoleLines(), (Lines{"计时器 Timer 注册成功。", "计时器 Timer 已经存在。", "计时器 Timer 已启动。",
                                         "计时器 Timer 已移除。", "计时器 Timer 注册成功。", "计时器 Timer 已启动。"}));
}

TEST_F(TimerManagerTest, UnknownNamesAreLoggedAndIgnored) {
    timers.StopTimer("Ghost");
    timers.StartTimer("Ghost");
    timers.UnregisterTimer("Ghost");
    EXPECT_FALSE(timers.IsTimerExist("Ghost"));
    EXPECT_EQ(log.ConsoleLines(), (Lines{"计时器 Ghost 不存在。", "计时器 Ghost 不存在。", "计时器 Ghost 不存在。"}));
}

TEST_F(TimerManagerTest, StoppedOrRemovedTimerNeverTicksAgain) {
    int ticks = 0;
    timers.RegisterTimer("A", 100, [&] { ++ticks; });
    timers.StartTimer("A");
    timers.StopTimer("A");  // the tick queued by the start is dropped
    clock.Advance(500);
    // Starting only queues the first tick and does not call the callback itself, which is why a
    // stop straight afterwards leaves the count at 0.
    EXPECT_EQ(ticks, 0);
    int other = 0;
    timers.RegisterTimer("Self", 100, [&] {
        ++other;
        timers.UnregisterTimer("Self");  // a tick may stop and remove its own timer
    });
    timers.StartTimer("Self");
    clock.Advance(500);
    EXPECT_EQ(other, 1);
    EXPECT_FALSE(timers.IsTimerExist("Self"));
}

TEST_F(TimerManagerTest, NonPositiveIntervalIsRefused) {
    timers.RegisterTimer("Zero", 0, [] {});
    timers.RegisterTimer("Negative", -5, [] {});
    EXPECT_FALSE(timers.IsTimerExist("Zero"));
    EXPECT_FALSE(timers.IsTimerExist("Negative"));
    // The refusal is logged as an error that names the timer, and it adds nothing to the console
    // lines.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Zero"));
    EXPECT_TRUE(log.ConsoleLines().empty());
}

TEST_F(TimerManagerTest, ATimerBoundToAnOwnerFallsSilentOnceTheOwnerIsGone) {
    // The timer must not keep its owner alive: this is meant to be the last strong reference, so
    // that the reset below ends the owner.
    auto owner = std::make_shared<int>(0);
    int ticks = 0;
    timers.RegisterTimer(
        "Owned", 100, [&] { ++ticks; }, owner);
    timers.StartTimer("Owned");
    clock.Advance(250);
    // Ticks at 0, 100 and 200; the one at 300 comes due only after the owner is gone and is not
    // delivered.
    EXPECT_EQ(ticks, 3);
    owner.reset();
    clock.Advance(500);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(timers.IsTimerExist("Owned"));  // its owner takes it down, as before
}

TEST(TimerManagerInstance, IsOneRegistryForTheProcess) {
    // The other tests build managers of their own, so they register nothing in this shared one.
    EXPECT_EQ(&TimerManager::Instance(), &TimerManager::Instance());
}

}  // namespace
