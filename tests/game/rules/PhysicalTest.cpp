/*
 * Drives the stamina rules and the timed recovery under a clock that moves when a test says so.
 * The fixture installs its manual clock, recovery requests go through timers_ into the shared
 * timer service, and RunNow and RunSeconds fire what is due there. Recovery ticks take effect once
 * StartAllTimers has run, so a test that expects a gain calls it first. The tick counts follow
 * from a gain of 2.5 a second.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/TimerService.h"
#include "game/rules/Physical.h"
#include "game/time/TimerManager.h"

namespace {

using Assets::Script::RoleWorkStatus;

class PhysicalTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        engine::InstallClock(&clock_);
        // The timer service is one object for the whole process, so timers left by an earlier test
        // would tick in this one.
        engine::TimerService::Instance().Clear();
    }
    void TearDown() override {
        engine::TimerService::Instance().Clear();
        // The installed pointer refers to a member of this fixture and would dangle once the test
        // object is destroyed.
        engine::InstallClock(nullptr);
    }
    // Runs the ticks due at now, then steps a second at a time.
    void RunSeconds(int seconds) {
        // Time moves before the due timers run, so RunNow has to come first for the immediate
        // tick: RunNow plus RunSeconds(19) makes twenty ticks.
        for (int i = 0; i < seconds; ++i) {
            now_ += 1000;
            clock_.Set(now_);
            engine::TimerService::Instance().RunDue(now_);
        }
    }
    void RunNow() { engine::TimerService::Instance().RunDue(now_); }

    engine::ManualClock clock_;
    int64_t now_ = 0;
    TimerManager timers_;
};

TEST_F(PhysicalTest, BonusIsHeldWithin0To100) {
    struct Case {
        float start;
        int add;
        float expected;
    };
    // 80 + 30 = 110 is held to 100 and 10 - 20 = -10 to 0; the last row stays in range and is a
    // plain sum.
    const Case cases[] = {{80, 30, 100}, {100, 5, 100}, {10, -20, 0}, {40, 15, 55}};
    Physical physical(timers_);
    for (const auto& c : cases) {
        SetStamina(c.start);
        physical.AddPhysical(c.add);
        EXPECT_FLOAT_EQ(Stamina(), c.expected) << c.start << " + " << c.add;
    }
    Player().MaxPhysical = 120;  // the ceiling is 100 whatever the maximum
    SetStamina(99);
    physical.AddPhysical(10);
    EXPECT_FLOAT_EQ(Stamina(), 100);
}

TEST_F(PhysicalTest, RecoveryStepStopsAtTheMaximum) {
    Physical physical(timers_);
    // One step adds 2.5, so 99 would reach 101.5 without the cap.
    SetStamina(99);
    physical.PhysicalRecovery();
    EXPECT_FLOAT_EQ(Stamina(), 100);
    physical.PhysicalRecovery();
    EXPECT_FLOAT_EQ(Stamina(), 100);
    SetStamina(50);
    physical.PhysicalRecovery();
    EXPECT_FLOAT_EQ(Stamina(), 52.5f);
}

TEST_F(PhysicalTest, WorkStepNeverGoesBelowTen) {
    struct Case {
        float start, expected;
    };
    // A step takes 5 with a floor of 10: 15 lands on it exactly, while 14 would give 9 and is
    // raised to 10.
    const Case cases[] = {{16, 11}, {15, 10}, {14, 10}, {10, 10}, {100, 95}};
    Physical physical(timers_);
    for (const auto& c : cases) {
        SetStamina(c.start);
        physical.DecreasedStamina();
        EXPECT_FLOAT_EQ(Stamina(), c.expected) << c.start;
    }
}

TEST_F(PhysicalTest, StaminaChangesNotifyTheirWatchers) {
    int calls = 0;
    auto handle =
        Assets::Script::GamerData::Instance()._observable.WatchAs<float>("Physical", [&](float, float) { ++calls; });
    Physical physical(timers_);
    SetStamina(50);
    // Setting the start value may itself notify, so counting begins after it.
    calls = 0;
    physical.DecreasedStamina();
    physical.AddPhysical(0);  // same value: no call
    EXPECT_EQ(calls, 1);
    // The watcher captures a local by reference and the player data outlives the test, so it has
    // to be removed here.
    Assets::Script::GamerData::Instance()._observable.Unwatch("Physical", handle);
}

TEST_F(PhysicalTest, NoStaminaYetIsLoggedAndLeftAlone) {
    // Stamina() would dereference the missing value, so the check goes through the log.
    Player().Physical.reset();
    engine::LogCapture log;
    Physical(timers_).DecreasedStamina();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no stamina"));
}

TEST_F(PhysicalTest, RecoveryToSixtyCallsBackOnTheTwentiethTick) {
    SetStamina(10);
    timers_.StartAllTimers();
    int called = 0;
    // This Physical is a temporary, gone before the first tick, so the recovery must not depend on
    // it. From 10 to 60 takes 50 / 2.5 = 20 ticks.
    Physical(timers_).AutomaticRecovery([&] { ++called; });
    RunNow();  // the first tick comes at once
    EXPECT_FLOAT_EQ(Stamina(), 12.5f);
    RunSeconds(18);
    EXPECT_FLOAT_EQ(Stamina(), 57.5f);
    EXPECT_EQ(called, 0);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Stamina(), 60);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(timers_.IsTimerExist(Physical::kRecoveryTimer));
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Stamina(), 60);
    EXPECT_EQ(called, 1);
}

TEST_F(PhysicalTest, SwitchingToAssiduousMidwayEndsAtForty) {
    SetStamina(10);
    timers_.StartAllTimers();
    int called = 0;
    Physical(timers_).AutomaticRecovery([&] { ++called; });
    RunNow();
    RunSeconds(9);  // ten ticks
    EXPECT_FLOAT_EQ(Stamina(), 35);
    // The status is looked at while the recovery runs: ticks eleven and twelve give 37.5 and 40,
    // where it now ends instead of at 60.
    Player().roleWorkStatus = RoleWorkStatus::Assiduous;
    RunSeconds(1);
    EXPECT_EQ(called, 0);
    RunSeconds(1);  // the twelfth tick
    EXPECT_FLOAT_EQ(Stamina(), 40);
    EXPECT_EQ(called, 1);
}

TEST_F(PhysicalTest, RecoveryWaitsWhileTheGameIsPaused) {
    SetStamina(10);
    Physical(timers_).AutomaticRecovery(nullptr);
    RunNow();
    RunSeconds(5);
    // Time spent paused is not made up later: after the start, one tick adds a single 2.5.
    EXPECT_FLOAT_EQ(Stamina(), 10);
    timers_.StartAllTimers();
    RunNow();
    EXPECT_FLOAT_EQ(Stamina(), 12.5f);
}

TEST_F(PhysicalTest, SecondRequestJoinsTheRunningRecoveryAndKeepsItsCallback) {
    SetStamina(10);
    timers_.StartAllTimers();
    int first = 0, second = 0;
    Physical(timers_).AutomaticRecovery([&] { ++first; });
    RunNow();
    RunSeconds(4);
    EXPECT_FLOAT_EQ(Stamina(), 22.5f);
    engine::LogCapture log;
    Physical(timers_).AutomaticRecovery([&] { ++second; });
    EXPECT_TRUE(log.ConsoleContains("计时器 AutomaticRecovery 已经存在。"));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Stamina(), 25);  // no second timer: still 2.5 a second
    // Six ticks are done; fourteen more add 35 to reach 60, where both callbacks fire from the one
    // timer.
    RunSeconds(14);
    EXPECT_FLOAT_EQ(Stamina(), 60);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(PhysicalTest, AWaiterWhoseOwnerIsGoneIsNotCalledBack) {
    SetStamina(10);
    timers_.StartAllTimers();
    auto owner = std::make_shared<int>(0);
    int gone = 0, stays = 0;
    Physical(timers_).AutomaticRecovery([&] { ++gone; }, owner);
    Physical(timers_).AutomaticRecovery([&] { ++stays; });
    RunNow();
    // Drops the last reference, which has an effect because the recovery does not keep the owner
    // alive.
    owner.reset();
    RunSeconds(19);
    EXPECT_FLOAT_EQ(Stamina(), 60);
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(stays, 1);
}

TEST_F(PhysicalTest, RemovedRecoveryNeverCallsBack) {
    SetStamina(10);
    timers_.StartAllTimers();
    int stale = 0, fresh = 0;
    Physical(timers_).AutomaticRecovery([&] { ++stale; });
    RunNow();
    timers_.UnregisterTimer(Physical::kRecoveryTimer);  // the work/rest switch does this
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Stamina(), 12.5f);
    // The new recovery starts from 12.5 and needs 47.5 / 2.5 = 19 ticks; the waiter of the removed
    // one must not carry over into it.
    Physical(timers_).AutomaticRecovery([&] { ++fresh; });
    RunNow();
    RunSeconds(20);
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(fresh, 1);
}

TEST_F(PhysicalTest, AFailingCallbackDoesNotStopTheOthers) {
    // One tick from 57.5 reaches 60, so both callbacks come due in the same tick and the exception
    // of one must not keep the other from running.
    SetStamina(57.5f);
    timers_.StartAllTimers();
    int after = 0;
    Physical(timers_).AutomaticRecovery([] { throw std::runtime_error("boom"); });
    Physical(timers_).AutomaticRecovery([&] { ++after; });
    engine::LogCapture log;
    RunNow();
    EXPECT_EQ(after, 1);
}

}  // namespace
