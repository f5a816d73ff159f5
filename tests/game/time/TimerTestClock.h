#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/time/Clock.h"
#include "engine/time/TimerService.h"

// A manual clock installed for one test, stepping through every due tick.
class TimerTestClock {
public:
    TimerTestClock() {
        engine::TimerService::Instance().Clear();
        engine::InstallClock(&clock_);
    }
    ~TimerTestClock() {
        engine::InstallClock(nullptr);
        engine::TimerService::Instance().Clear();
    }
    // Runs the ticks due now (a start gives one at once).
    void RunNow() { engine::TimerService::Instance().RunDue(clock_.NowMs()); }
    void Advance(int64_t ms) {
        const int64_t end = clock_.NowMs() + ms;
        auto& service = engine::TimerService::Instance();
        for (auto due = service.NextDue(); due && *due <= end; due = service.NextDue()) {
            clock_.Set(std::max(*due, clock_.NowMs()));
            service.RunDue(clock_.NowMs());
        }
        clock_.Set(end);
    }
    int64_t Now() const { return clock_.NowMs(); }

private:
    engine::ManualClock clock_;
};
