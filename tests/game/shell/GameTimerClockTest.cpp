/*
 * Drives the game clock component in two ways: by calling Tick directly for the rules of one hour,
 * and by clicking its button and moving a test timeline for the running clock. Time, stamina and
 * status live in the shared World_Timer and GamerData records, so the fixture resets them before
 * each test and reads results back from them. A tick moves the clock text on by one hour, then
 * status and stamina follow from the new hour. Cases therefore give the hour before the tick, and
 * the hour that decides is one later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/GameTimer.h"
#include "game/shell/RenderMessage.h"
#include "game/state/GamerData.h"
#include "game/state/World_Timer.h"
#include "game/time/ChangesInTimer.h"
#include "game/time/TimerManager.h"
#include "tests/game/time/TimerTestClock.h"

using Assets::Script::CharacterStatus;
using Assets::Script::GamerData;
using Assets::Script::RoleWorkStatus;
using Assets::Script::World_Timer;

namespace {

// Builds a clock node with a button, a label and two face images for each test. No frame runs
// here, so Start, Tick and Update are called by hand.
class GameTimerClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& gamer = GamerData::Instance();
        gamer.Game = {};
        // This has to follow the reset of Game, because stamina is held inside that record and the
        // reset would discard the 50.
        gamer.ReplacePhysical(50);
        // The start text has no leading zeros, while the text after a tick has them:
        // "2024-1-1-8:00" becomes "2024-01-01-09:00".
        World_Timer::Instance().ReplaceClock("2024-1-1-8:00");

        node = &engine::SceneManager::Root().AddChild("TimeButton");
        node->AddComponent<engine::Button>();
        auto& label = node->AddChild("Time_Text").AddComponent<engine::Text>();
        auto& run = node->AddChild("Run").AddComponent<engine::Image>();
        auto& pause = node->AddChild("Pause").AddComponent<engine::Image>();
        clockComponent = &node->AddComponent<GameTimer>();
        clockComponent->Time_Text = &label;
        // The order matters: index 0 is the face of a running clock and index 1 that of a paused
        // one. The label and faces are wired before Start is called.
        clockComponent->images = {&run, &pause};
        clockComponent->Start();
    }
    void TearDown() override {
        // Timers stop before the node goes, so that no later tick can reach a destroyed component.
        TimerManager::Instance().StopAllTimers();
        node->Destroy();
        engine::Node::FlushDestroyed();
    }

    // Sets the hour, stamina and effort that the next tick starts from. The character status is
    // not touched, so a test sets it separately.
    void At(const std::string& clockText, float stamina, RoleWorkStatus effort) {
        World_Timer::Instance().Timer->Value(clockText);
        GamerData::Instance().Game.Physical->Value(stamina);
        GamerData::Instance().Game.roleWorkStatus = effort;
    }
    CharacterStatus Status() const { return GamerData::Instance().Game.characterStatus; }
    float Stamina() const { return GamerData::Instance().Game.Physical->Value(); }

    TimerTestClock timeline;
    engine::Node* node = nullptr;
    GameTimer* clockComponent = nullptr;
};

TEST_F(GameTimerClockTest, WorkWindowAndRestRecovery) {
    struct Case {
        const char* before;
        float stamina;
        RoleWorkStatus effort;
        CharacterStatus statusBefore;
        CharacterStatus statusAfter;
        float staminaAfter;
    };
    // Leisure work ends at 22:00, so a tick from 21:00 gives Rest and 50 + 2.5 = 52.5 stamina in
    // that same tick. At 08:00 work begins with 10 stamina but not with 9.5, and the refused start
    // recovers nothing. Assiduous work runs from 06:00 to midnight: 23:00 becomes 00:00, which is
    // outside, and 99 + 2.5 is capped at 100.
    const std::vector<Case> cases{
        {"2024-01-01-21:00", 50, RoleWorkStatus::Leisure, CharacterStatus::Job, CharacterStatus::Rest, 52.5f},
        {"2024-01-01-07:00", 10, RoleWorkStatus::Leisure, CharacterStatus::Rest, CharacterStatus::Job, 10},
        {"2024-01-01-07:00", 9.5f, RoleWorkStatus::Leisure, CharacterStatus::Rest, CharacterStatus::Rest, 9.5f},
        {"2024-01-01-23:00", 99, RoleWorkStatus::Assiduous, CharacterStatus::Job, CharacterStatus::Rest, 100},
        {"2024-01-01-05:00", 60, RoleWorkStatus::Assiduous, CharacterStatus::Rest, CharacterStatus::Job, 60},
        {"2024-01-01-22:00", 60, RoleWorkStatus::Assiduous, CharacterStatus::Rest, CharacterStatus::Job, 60},
    };
    for (const auto& c : cases) {
        At(c.before, c.stamina, c.effort);
        GamerData::Instance().Game.characterStatus = c.statusBefore;
        clockComponent->Tick();
        EXPECT_EQ(Status(), c.statusAfter) << c.before;
        EXPECT_FLOAT_EQ(Stamina(), c.staminaAfter) << c.before;
    }
}

TEST_F(GameTimerClockTest, TickNotifiesTheClockFirstAndShowsTheText) {
    std::string seen;
    auto watch = World_Timer::Instance()._observable.WatchAs<std::string>(
        "Timer", [&](const std::string&, const std::string& now) { seen = now; });
    clockComponent->Tick();
    EXPECT_EQ(seen, "2024-01-01-09:00");
    EXPECT_EQ(clockComponent->Time_Text->text(), "2024-01-01-09:00");
    // The watcher writes to a local string, so it must be removed before that string goes out of
    // scope.
    World_Timer::Instance()._observable.Unwatch("Timer", watch);
}

TEST_F(GameTimerClockTest, ButtonRunsAndPausesTheClockEveryThreeHundredMs) {
    engine::LogCapture log;
    node->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(clockComponent->IsStartTimer());
    EXPECT_TRUE(clockComponent->images[0]->node()->activeSelf());
    EXPECT_FALSE(clockComponent->images[1]->node()->activeSelf());
    timeline.Advance(600);  // ticks at 0, 300 and 600
    // Three ticks take the clock from 08:00 to 11:00.
    EXPECT_EQ(World_Timer::Instance().Timer->Value(), "2024-01-01-11:00");
    node->GetComponent<engine::Button>()->Click();
    // A running clock would tick again within these 900 ms, so the unchanged hour shows that the
    // second click stopped it.
    timeline.Advance(900);
    EXPECT_EQ(World_Timer::Instance().Timer->Value(), "2024-01-01-11:00");
    EXPECT_TRUE(clockComponent->images[1]->node()->activeSelf());
    EXPECT_TRUE(log.ConsoleContains("所有计时器已启动。"));
    EXPECT_TRUE(log.ConsoleContains("计时器 Timer 已停止。"));
}

// Other screens start and stop every timer too: the faces follow by the next
// frame, and one press always does what the face on show says.
TEST_F(GameTimerClockTest, TheFacesFollowTimersStartedOrStoppedElsewhere) {
    auto& timers = TimerManager::Instance();
    const auto running = [&] { return clockComponent->images[0]->node()->activeSelf(); };
    const auto paused = [&] { return clockComponent->images[1]->node()->activeSelf(); };
    ASSERT_TRUE(paused() && !running());
    timers.StartAllTimers();  // an audit starts
    // Update stands in for the next frame, which brings the faces in line with the timers.
    clockComponent->Update();
    EXPECT_TRUE(running() && !paused());
    EXPECT_TRUE(clockComponent->IsStartTimer());
    timers.StopAllTimers();  // an abandon prompt, the end of a comic
    clockComponent->Update();
    EXPECT_TRUE(paused() && !running());
    node->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(timers.AllTimersStarted());
    EXPECT_TRUE(running());
    // No Update follows this stop, so the faces have had no frame to catch up. The click still
    // starts the timers, which means it goes by their real state.
    timers.StopAllTimers();
    node->GetComponent<engine::Button>()->Click();  // before any frame: still starts
    EXPECT_TRUE(timers.AllTimersStarted());
    EXPECT_TRUE(running());
}

// The clock stops at the last hour it can show: the tick that finds it there
// tells the player once on the scene's toast list, and the game plays on.
TEST_F(GameTimerClockTest, AtTheLastHourTheClockStaysAndThePlayerIsToldOnce) {
    engine::Node& toasts = engine::SceneManager::Root().AddChild("Messages");
    engine::Node& content = toasts.AddChild("Content");
    engine::Node& item = toasts.AddChild("Template");
    item.AddChild("Label").AddComponent<engine::Text>();
    item.SetActive(false);
    auto& list = toasts.AddComponent<Assets::Script::Rendering::RenderMessage>();
    list.messageTemplate = &item;
    list.contentParent = &content;
    // Counts only visible rows that carry the end-of-clock text, so the hidden template and other
    // messages do not count.
    const auto toldTimes = [&] {
        int told = 0;
        for (const auto& row : content.children())
            told += row->activeInHierarchy() &&
                    row->child(0)->GetComponent<engine::Text>()->text() == GameTimer::kClockAtEnd;
        return told;
    };
    engine::LogCapture log;
    World_Timer::Instance().Timer->Value("9999-12-31-22:00");
    clockComponent->Tick();
    EXPECT_EQ(World_Timer::Instance().Timer->Value(), ChangesInTimer::kLastHour);
    EXPECT_EQ(toldTimes(), 0) << "the last hour itself comes as any other";
    // The first of these ticks finds the clock already at the last hour and tells the player. The
    // other two stay silent, so the count is 1 and not 3.
    for (int i = 0; i < 3; ++i) clockComponent->Tick();
    EXPECT_EQ(World_Timer::Instance().Timer->Value(), ChangesInTimer::kLastHour);
    EXPECT_EQ(clockComponent->Time_Text->text(), ChangesInTimer::kLastHour);
    EXPECT_EQ(toldTimes(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GameTimer: the clock stays at 9999-12-31-23:00."));
    // A slot from before the end, played up to it again: told again.
    World_Timer::Instance().Timer->Value("9999-12-31-22:00");
    // The first tick reaches 23:00 again, the second tells the player and the third is silent,
    // which raises the count from 1 to 2.
    for (int i = 0; i < 3; ++i) clockComponent->Tick();
    EXPECT_EQ(toldTimes(), 2);
    // TearDown destroys only the clock's node, so the toast list has to be removed here.
    toasts.Destroy();
}

// When the text cannot be read as a time, the tick logs an error quoting it and leaves the text,
// status and stamina as they were.
TEST_F(GameTimerClockTest, AClockTextThatDoesNotReadChangesNothing) {
    engine::LogCapture log;
    World_Timer::Instance().Timer->Value("坏掉的时间");
    GamerData::Instance().Game.characterStatus = CharacterStatus::Job;
    const float before = Stamina();
    clockComponent->Tick();
    EXPECT_EQ(World_Timer::Instance().Timer->Value(), "坏掉的时间");
    EXPECT_EQ(Status(), CharacterStatus::Job);
    EXPECT_EQ(Stamina(), before);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "坏掉的时间"));
}

}  // namespace
