#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/app/App.h"
#include "engine/core/MainThread.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/TimerService.h"
#include "game/state/GamerData.h"
#include "game/time/TimerManager.h"

namespace shelltest {

// A clean world on a manual clock at 0, with a player holding stamina 100.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InstallClock(&clock);
        engine::MainThread::MarkCurrent();
        Clean();
        auto& gamer = Assets::Script::GamerData::Instance();
        gamer.Game = {};
        gamer.ReplacePhysical(100);
    }
    void TearDown() override {
        Clean();
        engine::InstallClock(nullptr);
    }
    static void Clean() {
        auto& timers = TimerManager::Instance();
        timers.StopAllTimers();
        for (const char* name : {"Timer", "Process", "AutomaticRecovery"}) timers.UnregisterTimer(name);
        engine::ResetWorld();
    }
    // A frame at `ms` on the manual clock.
    void FrameAt(int64_t ms) {
        clock.Set(ms);
        app.Frame();
    }
    // Frames every 16 ms up to `ms`, then one at `ms`.
    void RunTo(int64_t ms) {
        for (int64_t t = clock.NowMs() + engine::App::kFrameMs; t < ms; t += engine::App::kFrameMs) FrameAt(t);
        FrameAt(ms);
    }
    engine::Node& Add(const std::string& name, engine::Node* parent = nullptr) {
        return (parent ? *parent : engine::SceneManager::Root()).AddChild(name);
    }

    engine::ManualClock clock;
    engine::App app;
};

}  // namespace shelltest
