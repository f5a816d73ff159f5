/*
 * Plays small scenes through the test driver as a player would: load, click, type, let time pass,
 * then read labels and visibility by node name. A menu, a ticking label and a loading bar cover
 * listeners, timers and routines, and their layouts live in the fixture's map. Every test builds
 * its own Driver, which supplies the app and the game time. Advancing it runs the frames that are
 * due, so timers, routines, tweens and posts have taken effect by the time the labels are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/time/TimerService.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/WidgetTypes.h"
#include "support/TempPath.h"

namespace drivertest {

// A menu: the start button shows the panel and greets; the name field greets
// by name when the edit ends.
struct Menu : engine::Component {
    engine::ComponentRef<engine::Button> start;
    engine::ComponentRef<engine::InputField> nameInput;
    engine::ComponentRef<engine::Text> greeting;
    engine::NodeRef panel;
    void Awake() override {
        // The refs are used at once, so they must be bound from the layout's paths before Awake
        // runs.
        start->AddListener([this] {
            panel->SetActive(true);
            greeting->SetText("欢迎");
        });
        nameInput->onEndEdit.AddListener([this](const std::string& name) { greeting->SetText("你好，" + name); });
    }
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("start", &Menu::start), Field("nameInput", &Menu::nameInput),
                               Field("greeting", &Menu::greeting), Field("panel", &Menu::panel));
    }
};

// A clock on a 300 ms timer writing the tick count into its label.
struct Ticker : engine::Component {
    engine::TimerService::Id timer = 0;
    int ticks = 0;
    void Start() override {
        auto& t = engine::TimerService::Instance();
        timer = t.Create([this] {
            ++ticks;
            // Needs a Text on the same node; the Clock layout lists one before the ticker.
            node()->GetComponent<engine::Text>()->SetText(std::to_string(ticks));
        });
        // The first delay equals the period, so the label stays empty until 300 ms and does not
        // tick on load.
        t.Start(timer, 300, 300);
    }
    // The callback captures this component, so the timer has to be removed before the component is
    // gone.
    void OnDestroy() override { engine::TimerService::Instance().Remove(timer); }
};

// Fills a bar in 15 steps of 0.5 s, then loads the next scene.
struct Loading : engine::Component {
    int steps = 15;
    std::string next = "Menu";
    int done = 0;
    void Start() override { StartRoutine(Fill()); }
    engine::Routine Fill() {
        for (int i = 0; i < steps; ++i) {
            co_await engine::Wait(0.5);
            ++done;
        }
        // Reached only after the last wait. Load just asks for the scene, so the routine can
        // finish before its own node goes at the end of the frame.
        engine::SceneManager::Load(next);
    }
    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("steps", &Loading::steps),
                               engine::json::Field("next", &Loading::next));
    }
};

}  // namespace drivertest

ENGINE_REGISTER_COMPONENT_AS(drivertest::Menu, "DrvMenu")
ENGINE_REGISTER_COMPONENT_AS(drivertest::Ticker, "DrvTicker")
ENGINE_REGISTER_COMPONENT_AS(drivertest::Loading, "DrvLoading")

namespace {

// The menu component names its targets by full path from the scene's top node, such as
// Canvas/StartButton; a renamed node needs its path changed too. Panel starts inactive with a text
// inside, so both can be checked as hidden before the click.
const char* kMenu = R"([{"name":"Canvas","children":[
  {"name":"StartButton","components":[{"type":"Button"}],"children":[
    {"name":"Label","components":[{"type":"Text","text":"开始"}]}]},
  {"name":"NameInput","components":[{"type":"InputField"}]},
  {"name":"Greeting","components":[{"type":"Text"}]},
  {"name":"Panel","active":false,"children":[{"name":"Inner","components":[{"type":"Text","text":"里面"}]}]},
  {"name":"Menu","components":[{"type":"DrvMenu","start":"Canvas/StartButton","nameInput":"Canvas/NameInput",
    "greeting":"Canvas/Greeting","panel":"Canvas/Panel"}]}]}])";

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The layouts use Button, InputField and Text by name, so these types must be known before
        // the first load. This runs before every test, so registering them again has to be
        // harmless.
        engine::RegisterWidgetTypes();
        engine::SceneManager::SetLayoutReader([this](const std::string& path) -> std::optional<std::string> {
            auto it = layouts.find(path);
            if (it == layouts.end()) return std::nullopt;
            return it->second;
        });
        layouts["scenes/Menu"] = kMenu;
        layouts["scenes/Clock"] = R"([{"name":"ClockText","components":[{"type":"Text"},{"type":"DrvTicker"}]}])";
        layouts["scenes/Load"] = R"([{"name":"Loader","components":[{"type":"DrvLoading"}]}])";
    }
    std::map<std::string, std::string> layouts;
};

TEST_F(DriverTest, LoadsClicksAndReadsLabelsAndVisibility) {
    engine::testing::Driver d;
    ASSERT_TRUE(d.load("Menu"));
    EXPECT_EQ(d.text("StartButton"), "开始");  // from the label below it
    EXPECT_FALSE(d.shown("Panel"));
    // Inner is active itself but sits under an inactive panel: shown() takes the parents into
    // account.
    EXPECT_FALSE(d.shown("Inner"));
    EXPECT_EQ(d.text("Inner"), "里面");  // hidden nodes are found too
    EXPECT_TRUE(d.click("StartButton"));
    EXPECT_TRUE(d.shown("Panel"));
    EXPECT_TRUE(d.shown("Inner"));
    EXPECT_EQ(d.text("Greeting"), "欢迎");
}

TEST_F(DriverTest, TypesAndEndsTheEdit) {
    engine::testing::Driver d;
    ASSERT_TRUE(d.load("Menu"));
    // No separate step ends the edit: type() also fires onEndEdit, which is what changes the
    // greeting below.
    EXPECT_TRUE(d.type("NameInput", "小明"));
    EXPECT_EQ(d.text("NameInput"), "小明");
    EXPECT_EQ(d.text("Greeting"), "你好，小明");
}

TEST_F(DriverTest, MissingObjectsAndRefusedClicksAnswerFalse) {
    engine::LogCapture log;
    engine::testing::Driver d;
    ASSERT_TRUE(d.load("Menu"));
    EXPECT_FALSE(d.click("NoSuchButton"));
    EXPECT_FALSE(d.click("Greeting"));  // no button there
    EXPECT_FALSE(d.type("Greeting", "x"));
    EXPECT_EQ(d.text("Nothing"), "");
    EXPECT_FALSE(d.shown("Nothing"));
    EXPECT_EQ(d.find("Nothing"), nullptr);
    // The button and its listener still exist, but an inactive button refuses the click, and the
    // panel staying hidden shows that the listener did not run.
    d.find("StartButton")->SetActive(false);
    EXPECT_FALSE(d.click("StartButton"));
    EXPECT_FALSE(d.shown("Panel"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchButton"));
}

TEST_F(DriverTest, AMalformedSceneIsRefusedAndTheCurrentOneStays) {
    engine::LogCapture log;
    // The text breaks off inside the components array, so it cannot be parsed as JSON.
    layouts["scenes/Broken"] = R"([{"name":"A","components":[)";
    engine::testing::Driver d;
    ASSERT_TRUE(d.load("Menu"));
    EXPECT_FALSE(d.load("Broken"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "assets/scenes/Broken.json"));
    EXPECT_EQ(engine::SceneManager::Current(), "Menu");
    // The old menu still answers a click, so its nodes and listeners are alive and not just its
    // name.
    EXPECT_TRUE(d.click("StartButton"));
}

TEST_F(DriverTest, AdvanceStepsOnlyThroughDueInstants) {
    engine::testing::Driver d;
    ASSERT_TRUE(d.load("Clock"));
    int64_t frames = d.app().frameCount();
    d.advance(299);
    EXPECT_EQ(d.text("ClockText"), "");
    d.advance(1);
    EXPECT_EQ(d.text("ClockText"), "1");
    // 3,000,000 ms of game time at 300 ms a tick, one frame per tick.
    d.advance(3'000'000);
    // One tick at 300 ms plus 3,000,000 / 300 = 10,000 more make 10001.
    EXPECT_EQ(d.text("ClockText"), "10001");
    EXPECT_EQ(d.now(), 3'000'300);
    // The bound leaves about a hundred frames beyond one per tick. Stepping the same stretch every
    // 16 ms would take over 187,000 frames, so time must jump from one due instant to the next.
    EXPECT_LT(d.app().frameCount() - frames, 10'100);
}

TEST_F(DriverTest, RoutineDeadlinesAndTheSceneSwitchFollowTheClock) {
    engine::testing::Driver d;
    ASSERT_TRUE(d.load("Load"));
    // Fourteen waits of 500 ms end at 7000 and the fifteenth at 7500, so at 7499 the bar stands at
    // 14. The next millisecond ends the last wait, and the scene switch completes within that same
    // advance.
    d.advance(7'499);
    EXPECT_EQ(engine::SceneManager::Current(), "Load");
    EXPECT_EQ(engine::SceneManager::Root().Find("Loader")->GetComponent<drivertest::Loading>()->done, 14);
    d.advance(1);
    EXPECT_EQ(engine::SceneManager::Current(), "Menu");
    EXPECT_TRUE(d.shown("StartButton"));
}

TEST_F(DriverTest, FramesAtTheCadenceOnlyWhileATweenRuns) {
    engine::testing::Driver d;
    ASSERT_TRUE(d.load("Menu"));
    auto* greeting = d.find("Greeting");
    std::vector<float> seen;
    // Runs from 0 to 1 over one second and is tied to the greeting's node. While it runs the
    // driver has to draw in between: steps of 16 ms would give about 62 frames, inside the range
    // checked below.
    engine::Tween::Float(*greeting, 0, 1, 1.0f, [&](float v) { seen.push_back(v); });
    int64_t before = d.app().frameCount();
    d.advance(1'000);
    int64_t during = d.app().frameCount() - before;
    EXPECT_GE(during, 60);
    EXPECT_LE(during, 66);
    ASSERT_FALSE(seen.empty());
    // Compared exactly: the last step must land on the end value itself and not on a fraction just
    // short of it.
    EXPECT_EQ(seen.back(), 1.0f);
    before = d.app().frameCount();
    d.advance(60'000);
    // With the tween over and nothing else due, a whole minute may cost at most three frames.
    EXPECT_LE(d.app().frameCount() - before, 3);
}

TEST_F(DriverTest, PostsFromOtherThreadsRunWithinTheAdvance) {
    engine::testing::Driver d;
    ASSERT_TRUE(d.load("Menu"));
    std::thread worker([] {
        engine::ExecuteOnMainThread(
            [] { engine::SceneManager::Root().Find("Greeting")->GetComponent<engine::Text>()->SetText("来自线程"); });
    });
    worker.join();
    // Advancing by zero still drains the queue, so posted work can be seen without moving game
    // time.
    d.advance(0);
    EXPECT_EQ(d.text("Greeting"), "来自线程");
}

TEST_F(DriverTest, ScreenshotWritesAPng) {
    engine::testing::Driver d;
    ASSERT_TRUE(d.load("Menu"));
    auto path = testsupport::ProcessTempPath("driver_shot.png");
    // Clears away a file from an earlier run, which could otherwise pass for this screenshot.
    std::filesystem::remove(path);
    ASSERT_TRUE(d.screenshot(path.string(), 270, 480));
    std::ifstream in(path, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG file starts with one non-ASCII byte and then the letters PNG, hence the offset of 1.
    // The buffer starts zeroed, so a missing or short file fails the comparison.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::filesystem::remove(path);
}

}  // namespace
