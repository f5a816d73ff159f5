/*
 * Gives the scene tests a reset world, a clock they set by hand, and a component that writes its
 * lifecycle calls into one shared list. Scene loads read their layout text from the fixture's map,
 * so a test stores JSON there before it loads. FrameAt sets the time and runs one App frame, after
 * which the list shows what ran.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/MainThread.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/TimerService.h"

namespace scenetest {

// Every lifecycle call of every Recorder, in order: "Awake A", "OnEnable A"...
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Recorder : public engine::Component {
public:
    std::string tag;
    explicit Recorder(std::string t = "") : tag(std::move(t)) {}
    void Awake() override { Calls().push_back("Awake " + Tag()); }
    void OnEnable() override { Calls().push_back("OnEnable " + Tag()); }
    void OnDisable() override { Calls().push_back("OnDisable " + Tag()); }
    void Start() override { Calls().push_back("Start " + Tag()); }
    void Update() override { Calls().push_back("Update " + Tag()); }
    void OnDestroy() override { Calls().push_back("OnDestroy " + Tag()); }
    // A recorder made from a layout without a tag logs its node's name, so on a node called Menu
    // it writes "Awake Menu".
    std::string Tag() const { return tag.empty() && node() ? node()->name() : tag; }
};

// A clean world on a manual clock at 0; layouts come from `layouts`.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InstallClock(&clock);
        engine::MainThread::MarkCurrent();
        Clean();
        engine::SceneManager::SetLayoutReader([this](const std::string& path) -> std::optional<std::string> {
            auto it = layouts.find(path);
            if (it == layouts.end()) return std::nullopt;
            return it->second;
        });
        // Comes after Clean(), so calls logged during the reset stay out of the test.
        Calls().clear();
    }
    void TearDown() override {
        Clean();
        // The reader captures this fixture, so it has to go before the fixture does.
        engine::SceneManager::SetLayoutReader({});
        engine::InstallClock(nullptr);
    }
    static void Clean() { engine::ResetWorld(); }
    void FrameAt(int64_t ms) {
        clock.Set(ms);
        app.Frame();
    }

    engine::ManualClock clock;
    engine::App app;
    std::map<std::string, std::string> layouts;  // "scenes/NAME" -> text
};

}  // namespace scenetest
