/*
 * Checks that the on-screen panels draw the shared player and world records and keep up with
 * changes to them. A test wires a panel's fields, runs a frame to start it, changes a record and
 * reads the widgets back. Changes made on the main thread draw at once, while those from another
 * thread wait for the next frame. The second fixture covers the work and rest switch, whose
 * effects show in the timer manager: rest pauses the "Process" timer and starts a recovery timer,
 * and work reverses this.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/Text.h"
#include "game/rules/Physical.h"
#include "game/shell/Rendar_Physical.h"
#include "game/shell/Rendar_World_Data.h"
#include "game/shell/Render_Gamer_Panel.h"
#include "game/shell/Render_Toggle_stamina.h"
#include "game/state/World_Data.h"

namespace {

using Assets::Script::GamerData;
using Assets::Script::Rendering::Rendar_Physical;
using Assets::Script::Rendering::Rendar_World_Data;
using Assets::Script::Rendering::Render_Gamer_Panel;
using Assets::Script::Rendering::Render_Toggle_stamina;
using Assets::Script::World::World_Data;
using engine::Color;

class Hud : public shelltest::ShellTest {
protected:
    // Returns a wired panel that has not been through a frame yet. Tests may call its draw method
    // directly or run a frame to let it start and watch stamina.
    Rendar_Physical& MakeStaminaBar() {
        auto& n = Add("Stamina");
        bar = &Add("Bar", &n).AddComponent<engine::Image>();
        label = &Add("Health", &n).AddComponent<engine::Text>();
        auto& panel = n.AddComponent<Rendar_Physical>();
        panel.Physical = bar;
        panel.HealthText = label;
        return panel;
    }
    engine::Image* bar = nullptr;
    engine::Text* label = nullptr;
};

// A share above 70% is green, from 20% to 70% yellow, and below 20% red. Both limits belong to
// yellow, so 70 is yellow and 70.5 is green.
TEST_F(Hud, StaminaBarColourFillAndPercentByShareOfTheMaximum) {
    auto& panel = MakeStaminaBar();
    struct Case {
        float stamina;
        Color color;
        const char* text;
    };
    // 20 of 100 is yellow: the float 0.2f lies just above the double 0.2.
    const Case cases[] = {{100, Color::Green(), "100.0%"},  {70, Color::Yellow(), "70.0%"},
                          {70.5f, Color::Green(), "70.5%"}, {20, Color::Yellow(), "20.0%"},
                          {19.9f, Color::Red(), "19.9%"},   {0, Color::Red(), "0.0%"}};
    for (const auto& c : cases) {
        // With null passed for the image, the panel draws on the one in its own Physical field,
        // which is the bar read below.
        panel.RenderStaminaBar(nullptr, label, c.stamina);
        EXPECT_EQ(bar->color, c.color) << c.stamina;
        EXPECT_FLOAT_EQ(bar->fillAmount, c.stamina / 100) << c.stamina;
        EXPECT_EQ(label->text(), c.text) << c.stamina;
    }
}

TEST_F(Hud, StaminaBarShareIsOfTheRecordsMaximum) {
    auto& panel = MakeStaminaBar();
    GamerData::Instance().Game.MaxPhysical = 50;
    // 25 of a maximum of 50 is 50%, hence yellow. Measured against 100 it would read 25.0%.
    panel.RenderStaminaBar(bar, label, 25);
    EXPECT_EQ(label->text(), "50.0%");
    EXPECT_EQ(bar->color, Color::Yellow());
}

TEST_F(Hud, StaminaBarFollowsPhysicalAndLetsGoWhenDestroyed) {
    MakeStaminaBar();
    FrameAt(0);
    EXPECT_EQ(label->text(), "100.0%");
    auto& gamer = GamerData::Instance();
    EXPECT_EQ(gamer._observable.WatcherCount("Physical"), 1u);
    gamer.Game.Physical->Value(15);
    EXPECT_EQ(label->text(), "15.0%") << "a change on the main thread draws at once";
    EXPECT_EQ(bar->color, Color::Red());

    engine::SceneManager::Find("Stamina")->Destroy();
    // The watcher count is read after a frame, which gives the destroyed panel the chance to let
    // go of the key.
    FrameAt(16);
    EXPECT_EQ(gamer._observable.WatcherCount("Physical"), 0u);
    gamer.Game.Physical->Value(80);  // nobody draws, nothing breaks
}

TEST_F(Hud, MoneyAndKnowledgeDrawAtStartAndFollowChangesFromOtherThreadsOnTheMainThread) {
    auto& world = World_Data::Instance();
    world.ReplaceValues(1000, 12.5f);
    auto& n = Add("World");
    auto* money = &Add("Money", &n).AddComponent<engine::Text>();
    auto* knowledge = &Add("Knowledge", &n).AddComponent<engine::Text>();
    auto& panel = n.AddComponent<Rendar_World_Data>();
    panel.MoneyText = money;
    panel.knowledgeText = knowledge;
    FrameAt(0);
    EXPECT_EQ(money->text(), "1000");
    EXPECT_EQ(knowledge->text(), "12.5");

    // Joining at once means the change is complete before the next check, so the old text proves
    // that the draw was postponed and not merely late.
    std::thread([&] { world.Money->Value(1200); }).join();
    EXPECT_EQ(money->text(), "1000") << "a timer thread's change is posted, not drawn there";
    FrameAt(16);
    EXPECT_EQ(money->text(), "1200");

    // A draw posted before the panel went is dropped.
    std::thread([&] { world.knowledge->Value(0.1f); }).join();
    n.Destroy();
    // The draw posted for knowledge is still waiting when this frame begins, although its panel
    // has been destroyed. Afterwards neither key has a watcher left.
    FrameAt(32);
    EXPECT_EQ(world._observable.WatcherCount("Money"), 0u);
    EXPECT_EQ(world._observable.WatcherCount("knowledge"), 0u);
}

TEST_F(Hud, PlayerCardFillsNameFansAndTheFiveRadarPoints) {
    auto& game = GamerData::Instance().Game;
    game.Name = "林小画";
    game.Fans = 1234;
    game.Avatar = "Role/Avatar/01_man";
    // The five values run from 30 to 34, so a point filled from the wrong attribute would show.
    for (int i = 0; i < 5; ++i) game.Attributes.push_back({"a", 30 + i});
    auto& n = Add("Card");
    auto& card = n.AddComponent<Render_Gamer_Panel>();
    card.AvatartImg = &Add("Avatar", &n).AddComponent<engine::Image>();
    card.NameText = &Add("Name", &n).AddComponent<engine::Text>();
    card.FansText = &Add("Fans", &n).AddComponent<engine::Text>();
    auto& radar = Add("Radar", &n).AddComponent<engine::RadarChart>();
    card.radarChart = &radar;
    radar.SetValue("attribute", 6, 77);  // a point the player has no attribute for
    // Called directly, with no frame before it, so the card draws purely from the wired fields and
    // the current record.
    card.RebderGamer();
    EXPECT_EQ(card.NameText->text(), "林小画");
    EXPECT_EQ(card.FansText->text(), "1234");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(radar.Value("attribute", i), 30 + i);
    EXPECT_EQ(radar.Value("attribute", 6), 77);
    EXPECT_TRUE(card.AvatartImg->sprite);

    // A portrait that does not load keeps the card's picture.
    engine::LogCapture log;
    // The first portrait is kept for comparison, since a failed load must leave this same sprite
    // in place and not clear it.
    auto before = card.AvatartImg->sprite;
    game.Avatar = "Role/Avatar/nobody";
    card.RebderGamer();
    EXPECT_EQ(card.AvatartImg->sprite, before);
}

// Sets up the switch in its work state, with a counting "Process" timer in place of the real
// outline work. Registering that timer does not start it; the tests start all timers when they
// need them running.
class WorkRestSwitch : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        auto& n = Add("Toggle");
        work = &Add("Work", &n).AddComponent<engine::Image>();
        rest = &Add("Rest", &n).AddComponent<engine::Image>();
        // The switch begins at index 0, which is work, so the rest image has to start hidden.
        rest->node()->SetActive(false);
        stage = &Add("Stage", &n).AddComponent<engine::Text>();
        toggle = &n.AddComponent<Render_Toggle_stamina>();
        toggle->images = {work, rest};
        toggle->startText = stage;
        TimerManager::Instance().RegisterTimer("Process", 500, [this] { ++outlineTicks; });
        FrameAt(0);
    }
    // Whether "Process" runs: a start ticks at once.
    bool OutlineRuns() {
        // Moves the clock on by one full 500 ms interval, so a running timer must tick at least
        // once. Each call therefore also passes game time for the other timers.
        int before = outlineTicks;
        FrameAt(clock.NowMs() + 500);
        return outlineTicks > before;
    }
    engine::Image* work = nullptr;
    engine::Image* rest = nullptr;
    engine::Text* stage = nullptr;
    Render_Toggle_stamina* toggle = nullptr;
    int outlineTicks = 0;
};

TEST_F(WorkRestSwitch, RestPausesTheOutlineAndStartsRecoveryWorkUndoesBoth) {
    auto& timers = TimerManager::Instance();
    GamerData::Instance().Game.Physical->Value(20);
    timers.StartAllTimers();
    EXPECT_TRUE(OutlineRuns());

    toggle->RenderToggleStamina();
    EXPECT_EQ(toggle->ToggleIndex(), 1);
    EXPECT_FALSE(work->node()->activeSelf());
    EXPECT_TRUE(rest->node()->activeSelf());
    EXPECT_TRUE(timers.IsTimerExist(Physical::kRecoveryTimer));
    EXPECT_FALSE(OutlineRuns());

    // The stage text decides whether going back to work resumes the outline: with this text it
    // does.
    stage->SetText("绘画中");
    toggle->RenderToggleStamina();
    EXPECT_EQ(toggle->ToggleIndex(), 0);
    EXPECT_TRUE(work->node()->activeSelf());
    EXPECT_FALSE(rest->node()->activeSelf());
    EXPECT_FALSE(timers.IsTimerExist(Physical::kRecoveryTimer));
    EXPECT_TRUE(OutlineRuns());
}

TEST_F(WorkRestSwitch, WhilePublishingWorkDoesNotResumeTheOutline) {
    TimerManager::Instance().StartAllTimers();
    // With this stage text the outline stays paused after work is chosen again, although the
    // images do switch back.
    stage->SetText("发布中");
    toggle->RenderToggleStamina();
    toggle->RenderToggleStamina();
    EXPECT_TRUE(work->node()->activeSelf());
    EXPECT_FALSE(OutlineRuns());
}

TEST_F(WorkRestSwitch, RestWhilePausedRecoversNothingUntilTheTimersStart) {
    auto& stamina = *GamerData::Instance().Game.Physical;
    stamina.Value(20);
    toggle->RenderToggleStamina();
    EXPECT_TRUE(TimerManager::Instance().IsTimerExist(Physical::kRecoveryTimer));
    // The recovery timer exists, but the timers have not been started, so three seconds pass
    // without any gain.
    FrameAt(3000);
    EXPECT_EQ(stamina.Value(), 20);
    TimerManager::Instance().StartAllTimers();
    // One millisecond is enough because a started timer ticks at once: 20 + 2.5 = 22.5.
    FrameAt(3001);
    EXPECT_EQ(stamina.Value(), 22.5f);
}

TEST_F(WorkRestSwitch, BackToWorkEndsARecoveryTheProductionPanelStartedAndResumesIt) {
    GamerData::Instance().Game.Physical->Value(10);
    int resumed = 0;
    // The callback waits on the shared recovery timer, not on this temporary Physical object,
    // which is gone after the statement.
    Physical().AutomaticRecovery([&] { ++resumed; });
    toggle->RenderToggleStamina();  // rest: joins the running recovery
    EXPECT_EQ(resumed, 0);
    toggle->RenderToggleStamina();  // work: ends it, and its waiter goes on now
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist(Physical::kRecoveryTimer));
    EXPECT_EQ(resumed, 1);
    TimerManager::Instance().StartAllTimers();
    // Thirty seconds with the timers running would give a leftover recovery time to call the
    // waiter a second time.
    FrameAt(30000);
    EXPECT_EQ(resumed, 1);  // once only
}

TEST_F(WorkRestSwitch, LeavingTheHubTakesTheRecoveryDown) {
    GamerData::Instance().Game.Physical->Value(10);
    toggle->RenderToggleStamina();
    // The switch is destroyed while resting, so it has to remove the recovery timer itself; no
    // later click could end it.
    toggle->node()->Destroy();
    FrameAt(16);
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist(Physical::kRecoveryTimer));
}

}  // namespace
