/*
 * Loads scenes from layout texts held in memory, each lacking one part that a component needs, and
 * checks the error line and what still works. A test fills the layouts map, loads the scene by
 * name, runs frames at chosen times and reads the log and the labels.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/ui/Text.h"
#include "game/shell/RenderLoadProgressBar.h"
#include "game/state/World_Data.h"

namespace {

using Assets::Script::World::World_Data;
using engine::SceneManager;

// A layout that lacks parts costs only the screens that need them.
class BadLayout : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Looks the map up at load time, so a layout has to be entered before LoadNow. An unknown
        // path gives nullopt, not an empty text.
        SceneManager::SetLayoutReader([this](const std::string& path) -> std::optional<std::string> {
            auto it = layouts.find(path);
            if (it == layouts.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override {
        // The reader holds this, so it is taken out before the fixture goes.
        SceneManager::SetLayoutReader({});
        ShellTest::TearDown();
    }
    std::map<std::string, std::string> layouts;
};

TEST_F(BadLayout, AHudPanelWithoutItsLabelSaysSoAndTheOthersWork) {
    auto& world = World_Data::Instance();
    world.ReplaceValues(1000, 0);
    // HealthText names Canvas/Health, which no node here provides; the other paths all resolve.
    layouts["scenes/Hub"] = R"([{"name": "Canvas", "children": [
        {"name": "Money", "components": [{"type": "Text"}]},
        {"name": "Knowledge", "components": [{"type": "Text"}]},
        {"name": "Bar", "components": [{"type": "Image"}]},
        {"name": "World", "components": [{"type": "Rendar_World_Data", "MoneyText": "Canvas/Money",
                                          "knowledgeText": "Canvas/Knowledge"}]},
        {"name": "Stamina", "components": [{"type": "Rendar_Physical", "Physical": "Canvas/Bar",
                                            "HealthText": "Canvas/Health"}]}]}])";
    engine::LogCapture log;
    ASSERT_TRUE(SceneManager::LoadNow("Hub"));
    FrameAt(0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Rendar_Physical: the scene part HealthText is missing."));
    EXPECT_EQ(Assets::Script::GamerData::Instance()._observable.WatcherCount("Physical"), 0u)
        << "the broken panel stays idle";
    // 1500 differs from the starting 1000, so the label can show it only if the money panel is
    // still following changes.
    world.Money->Value(1500);
    EXPECT_EQ(SceneManager::Find("Money")->GetComponent<engine::Text>()->text(), "1500");
}

TEST_F(BadLayout, ALoadingBarWithoutItsTextStaysIdle) {
    // Here the loadingText entry is left out altogether, where the panel case gives a path that
    // leads nowhere; both must end in the same kind of error.
    layouts["scenes/Load"] = R"([{"name": "Canvas", "children": [
        {"name": "Bar", "components": [{"type": "Image"}]},
        {"name": "Screen", "components": [{"type": "RenderLoadProgressBar", "ProgressBar": "Canvas/Bar"}]}]}])";
    engine::LogCapture log;
    ASSERT_TRUE(SceneManager::LoadNow("Load"));
    FrameAt(0);
    // In the login tests the loading screen has reached MainMenu after such a wait, so still being
    // on Load shows that the bar did not run.
    FrameAt(8000);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RenderLoadProgressBar: the scene part loadingText is missing."));
    EXPECT_FALSE(log.Contains("Loading record"));
    EXPECT_EQ(SceneManager::Current(), "Load");
}

}  // namespace
