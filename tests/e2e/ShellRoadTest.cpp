/*
 * Plays one new game from the loading screen through the main menu, set-up and character creation
 * into the hub, then back to the main menu, as a single long test. One driver supplies clicks,
 * typing and virtual time, while the checks read labels, widgets, the captured log and the game's
 * singletons. The steps build on each other: the name typed at creation returns on the player
 * card, and the clock and stamina carry over from step to step. A step moved or inserted in the
 * middle therefore shifts the times and values expected after it. The helpers run the clock to a
 * given hour and check where the hint bubble opens.
 */
#include <gtest/gtest.h>

#include "ShellRoad.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/Slider.h"
#include "game/rules/Physical.h"
#include "game/shell/GameTimer.h"
#include "game/shell/RenderMessage.h"
#include "game/state/AvatarData.h"
#include "game/state/GamerData.h"
#include "game/state/ImageData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"

namespace {

using Assets::Script::CharacterStatus;
using Assets::Script::GamerData;
using Assets::Script::RoleWorkStatus;
using Assets::Script::Sex;
using Assets::Script::World::World_Data;
using engine::SceneManager;
using engine::testing::Driver;
using shellroad::Shot;
using shellroad::Widget;

// Runs the clock until its label reads `clock`, one tick (300 ms) at a time.
void RunClockTo(Driver& d, const std::string& clock) {
    // The clock must already be running. The label is read before each advance, so a clock that
    // already shows the target gets no tick. The bound of 48 ticks is two game days at one hour a
    // tick, so a target that never comes ends in the failed check below instead of an endless
    // loop.
    for (int i = 0; i < 48 && d.text("TimeText") != clock; ++i) d.advance(300);
    ASSERT_EQ(d.text("TimeText"), clock);
}

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons, so rectangles that only share an edge do not overlap: with a at x 0 and
    // width 10 and b at x 10, b.x < a.x + a.width is 10 < 10, which is false.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The hint opens just under its "?", the tail of its bubble (at the top,
// 442/512 of the way across the picture) on the button, and clear of the
// buttons the player presses most.
void ExpectHintBesideItsButton() {
    using engine::FindMode;
    engine::Node* hint = SceneManager::Find("HintButton", FindMode::IncludeHidden);
    engine::Node* canvas = SceneManager::Find("Canvas", FindMode::IncludeHidden);
    engine::Node* bubble = canvas ? canvas->FindPath("Tooltip") : nullptr;  // the hub's own, not a panel's
    ASSERT_TRUE(hint && bubble);
    const engine::Rect h = hint->WorldRect(), b = bubble->WorldRect();
    // Y grows downwards here, so y + height is the button's lower edge. The bubble's top may lie
    // from 1 unit above that edge to 20 below it: for a button at y 100 and height 40, between 139
    // and 160.
    EXPECT_GE(b.y, h.y + h.height - 1);
    EXPECT_LE(b.y, h.y + h.height + 20);
    // The fraction scales with the bubble: at a width of 256 the tail lies 221 from its left edge.
    // A change to the picture that moves its tail needs a new fraction here.
    const float tailX = b.x + b.width * 442.0f / 512.0f;
    EXPECT_GE(tailX, h.x);
    EXPECT_LE(tailX, h.x + h.width);
    for (const char* name : {"AbandonButton", "EndButton", "ProductionButton", "PhoneButton", "StudyButton",
                             "SaveButton", "SettingsButton", "ClockButton"}) {
        engine::Node* button = SceneManager::Find(name, FindMode::IncludeHidden);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(Overlap(b, button->WorldRect())) << name;
    }
}

}  // namespace

TEST(ShellRoad, FromTheLoadingScreenThroughANewGameIntoTheHub) {
    // The capture starts before any scene loads, because the loading steps and the check at the
    // very end both read from it.
    engine::LogCapture log;
    Driver d;
    // Runs after the driver is made, since that starts from an empty world. It refills the tables
    // only if they were loaded earlier in this process; on a first run the Load scene has to fill
    // them, as the avatar check below expects.
    shellroad::FreshProcessState();

    // ---- loading screen: 15 steps of 0.5 s, then the main menu
    ASSERT_TRUE(d.load("Load"));
    // The first of the 15 steps is already done when the scene opens: 1/15 is 6.67%.
    EXPECT_EQ(d.text("LoadingText"), "正在加载中： 6.67%");
    EXPECT_TRUE(log.Contains("Loading record 1/15"));
    EXPECT_FLOAT_EQ(Widget<engine::Image>(d, "ProgressBar")->fillAmount, 1.0f / 15.0f);
    EXPECT_FALSE(Assets::Script::Gamer::AvatarData::Instance().AvatarList.empty()) << "tables load in Load";
    Shot(d, "Load");
    // The other 14 steps take 14 x 500 = 7000 ms. The full bar then stays for one more interval of
    // 500 ms, which the 499 + 1 split below pins to the millisecond.
    d.advance(7000);
    EXPECT_EQ(d.text("LoadingText"), "正在加载中： 100.00%");
    EXPECT_TRUE(log.Contains("Loading record 15/15"));
    EXPECT_FALSE(log.Contains("Loading record 16/15"));
    EXPECT_EQ(SceneManager::Current(), "Load");
    d.advance(499);
    EXPECT_EQ(SceneManager::Current(), "Load");
    d.advance(1);
    ASSERT_EQ(SceneManager::Current(), "MainMenu");
    d.frame();
    Shot(d, "MainMenu");

    // ---- volume sliders drive the mixer, value x 20 dB
    ASSERT_TRUE(d.click("SettingsButton"));
    EXPECT_TRUE(d.shown("Settings"));
    d.frame();
    engine::AudioMixer mixer;
    Widget<engine::Slider>(d, "MusicSlider")->SetValue(-1);
    Widget<engine::Slider>(d, "SoundSlider")->SetValue(-4);
    EXPECT_FLOAT_EQ(mixer.GetFloat("Music"), -20.0f);
    EXPECT_FLOAT_EQ(mixer.GetFloat("Soundffect"), -80.0f);
    Widget<engine::Slider>(d, "MusicSlider")->SetValue(0);
    Widget<engine::Slider>(d, "SoundSlider")->SetValue(0);
    EXPECT_FLOAT_EQ(mixer.GetFloat("Music"), 0.0f);
    Shot(d, "MainMenuSettings");
    ASSERT_TRUE(d.click("CloseSettingsButton"));
    EXPECT_FALSE(d.shown("Settings"));

    // ---- new game: fresh state, a 3 s loader, then character creation
    ASSERT_TRUE(d.click("NewGameButton"));
    ASSERT_EQ(SceneManager::Current(), "Init");
    d.frame();  // the set-up starts with the scene's first frame
    // Taken after the frame that starts the set-up, so the 3000 ms checked below count from there
    // and not from the click.
    const int64_t initStart = d.now();
    EXPECT_TRUE(d.shown("LoaderAnimation"));
    // Both references are kept across the scene changes to the end of the test; later steps read
    // the state through them and also write it to drive the HUD.
    auto& player = GamerData::Instance().Game;
    auto& world = World_Data::Instance();
    EXPECT_EQ(world.Money->Value(), 1000.0f);
    EXPECT_EQ(world.knowledge->Value(), 0.0f);
    EXPECT_EQ(player.Physical->Value(), 100.0f);
    EXPECT_EQ(Assets::Script::World_Timer::Instance().Timer->Value(), "2024-1-1-8:00");
    EXPECT_EQ(player.Name, "");
    EXPECT_EQ(player.Sex, Sex::Man);
    ASSERT_EQ(player.Attributes.size(), 5u);
    // Only the range is fixed, 25 to 49 with both ends included, so the radar checks below compare
    // with the player's current attributes and not with constants.
    for (const auto& a : player.Attributes) EXPECT_TRUE(a.value >= 25 && a.value <= 49) << a.value;
    Shot(d, "Init");
    d.advance(2999);
    EXPECT_EQ(SceneManager::Current(), "Init");
    d.advance(1);
    ASSERT_EQ(SceneManager::Current(), "CreateGamer");
    EXPECT_EQ(d.now() - initStart, 3000);
    d.frame();

    // ---- character creation
    Shot(d, "CreateGamerStart");
    auto* radar = Widget<engine::RadarChart>(d, "Radar");
    ASSERT_TRUE(radar);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(radar->Value(i), player.Attributes[static_cast<std::size_t>(i)].value);
    ASSERT_TRUE(d.click("ResetButton"));
    // The attributes are read again after the reset, so the chart must follow whatever values the
    // player has now.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(radar->Value(i), player.Attributes[static_cast<std::size_t>(i)].value);
    const auto& avatars = Assets::Script::Gamer::AvatarData::Instance().AvatarList;
    ASSERT_GE(avatars.size(), 2u);
    ASSERT_TRUE(d.click("WomanButton"));
    EXPECT_EQ(player.Sex, Sex::Woman);
    // The woman's avatar is the second entry of the table, hence the size check before the click.
    EXPECT_EQ(player.Avatar, avatars[1]);
    EXPECT_EQ(Widget<engine::Image>(d, "WomanButton")->color, (engine::Color{1, 235.0f / 255, 4.0f / 255, 1}));
    EXPECT_EQ(Widget<engine::Image>(d, "ManButton")->color, engine::Color::White());
    ASSERT_TRUE(d.click("ConfirmButton"));  // no name yet: stays
    d.frame();
    EXPECT_EQ(SceneManager::Current(), "CreateGamer");
    ASSERT_TRUE(d.type("NameInput", "林小画"));
    Shot(d, "CreateGamer");
    ASSERT_TRUE(d.click("ConfirmButton"));
    ASSERT_EQ(SceneManager::Current(), "GameMain");
    EXPECT_EQ(player.Name, "林小画");
    d.frame();

    // ---- the hub shows the new game
    EXPECT_EQ(d.text("MoneyText"), "1000");
    EXPECT_EQ(d.text("knowledgeText"), "0");
    EXPECT_EQ(d.text("HealthText"), "100.0%");
    EXPECT_EQ(d.text("TimeText"), "2024-1-1-8:00");
    EXPECT_EQ(Widget<engine::Image>(d, "StaminaBar")->color, engine::Color::Green());
    EXPECT_EQ(Widget<engine::Image>(d, "Home")->sprite, ImageData::Instance().Home.at(1));
    EXPECT_TRUE(log.Contains("玩家性别：Woman"));
    EXPECT_FALSE(d.shown("LoadOverlay"));
    EXPECT_FALSE(d.shown("MessageList")) << "an empty toast list hides itself";
    Shot(d, "GameMain");

    // ---- the clock: one hour per 300 ms once its button is pressed
    d.advance(900);
    EXPECT_EQ(d.text("TimeText"), "2024-1-1-8:00") << "the clock stands until pressed";
    ASSERT_TRUE(d.click("ClockButton"));
    // From the first tick on the label pads month, day and hour with zeros, unlike the starting
    // text, so targets given to RunClockTo need the padded form.
    EXPECT_EQ(d.text("TimeText"), "2024-01-01-09:00") << "a start gives a first tick at once";
    EXPECT_TRUE(d.shown("RunFace"));
    EXPECT_FALSE(d.shown("PauseFace"));
    d.advance(300);
    EXPECT_EQ(d.text("TimeText"), "2024-01-01-10:00");
    d.advance(600);
    EXPECT_EQ(d.text("TimeText"), "2024-01-01-12:00");
    EXPECT_EQ(player.characterStatus, CharacterStatus::Job);

    // The HUD follows the state it watches.
    world.Money->Value(1200);
    world.knowledge->Value(12.5f);
    player.Physical->Value(50);
    d.frame();
    EXPECT_EQ(d.text("MoneyText"), "1200");
    EXPECT_EQ(d.text("knowledgeText"), "12.5");
    EXPECT_EQ(d.text("HealthText"), "50.0%");
    EXPECT_EQ(Widget<engine::Image>(d, "StaminaBar")->color, engine::Color::Yellow());
    EXPECT_FLOAT_EQ(Widget<engine::Image>(d, "StaminaBar")->fillAmount, 0.5f);

    // Leisure rests from 22:00 and recovers 2.5 a tick.
    RunClockTo(d, "2024-01-01-21:00");
    EXPECT_EQ(player.characterStatus, CharacterStatus::Job);
    d.advance(300);
    EXPECT_EQ(d.text("TimeText"), "2024-01-01-22:00");
    EXPECT_EQ(player.characterStatus, CharacterStatus::Rest);
    // One resting tick on top of the 50 set above. It also shows that the working hours from 12:00
    // to 21:00 left stamina unchanged.
    EXPECT_EQ(d.text("HealthText"), "52.5%");

    // ---- the effort level moves the work window: assiduous works until midnight
    ASSERT_TRUE(d.click("AssiduousButton"));
    EXPECT_EQ(player.roleWorkStatus, RoleWorkStatus::Assiduous);
    // The new level shows at the next tick: 23:00 turns from rest to work, while 00:00 is already
    // outside the window.
    d.advance(300);
    EXPECT_EQ(d.text("TimeText"), "2024-01-01-23:00");
    EXPECT_EQ(player.characterStatus, CharacterStatus::Job);
    d.advance(300);
    EXPECT_EQ(d.text("TimeText"), "2024-01-02-00:00");
    EXPECT_EQ(player.characterStatus, CharacterStatus::Rest);
    RunClockTo(d, "2024-01-02-06:00");
    EXPECT_EQ(player.characterStatus, CharacterStatus::Job);
    ASSERT_TRUE(d.click("LeisureButton"));
    EXPECT_EQ(player.roleWorkStatus, RoleWorkStatus::Leisure);
    d.advance(300);
    EXPECT_EQ(d.text("TimeText"), "2024-01-02-07:00");
    EXPECT_EQ(player.characterStatus, CharacterStatus::Rest) << "07:00 lies outside the leisurely window";

    // ---- the work/rest switch: rest starts automatic recovery, work ends it
    auto& timers = TimerManager::Instance();
    player.Physical->Value(30);  // below the recovery limit of 60
    const float before = player.Physical->Value();
    ASSERT_TRUE(d.click("StaminaToggle"));
    EXPECT_TRUE(d.shown("RestFace"));
    EXPECT_FALSE(d.shown("WorkFace"));
    EXPECT_TRUE(timers.IsTimerExist(Physical::kRecoveryTimer));
    // This needs the clock still running from the steps above, and the value saved before the
    // click, because the first recovery tick comes with the click itself.
    EXPECT_GT(player.Physical->Value(), before) << "timers run, so recovery ticks at once";
    Shot(d, "GameMainRunning");
    ASSERT_TRUE(d.click("StaminaToggle"));
    EXPECT_TRUE(d.shown("WorkFace"));
    EXPECT_FALSE(d.shown("RestFace"));
    EXPECT_FALSE(timers.IsTimerExist(Physical::kRecoveryTimer));

    // ---- pause: the clock stops with every timer
    ASSERT_TRUE(d.click("ClockButton"));
    const std::string paused = d.text("TimeText");
    // Long enough for five ticks if the clock were still running.
    d.advance(1500);
    EXPECT_EQ(d.text("TimeText"), paused);
    EXPECT_TRUE(d.shown("PauseFace"));

    // ---- player card, hint, settings
    ASSERT_TRUE(d.click("PlayerButton"));
    EXPECT_TRUE(d.shown("PlayerCard"));
    EXPECT_EQ(d.text("NameText"), "林小画");
    EXPECT_EQ(d.text("FansText"), "0");
    // Looked up anew, because the earlier radar belonged to the character creation scene.
    auto* card = Widget<engine::RadarChart>(d, "Radar");
    ASSERT_TRUE(card);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(card->Value("attribute", i), player.Attributes[static_cast<std::size_t>(i)].value);
    Shot(d, "PlayerCard");
    ASSERT_TRUE(d.click("CloseCardButton"));
    EXPECT_FALSE(d.shown("PlayerCard"));

    ASSERT_TRUE(d.click("HintButton"));
    EXPECT_TRUE(d.shown("Tooltip"));
    EXPECT_NE(d.text("TooltipText"), "");
    // Measured while the hint is open, before the click that closes it.
    ExpectHintBesideItsButton();
    Shot(d, "Tooltip");
    ASSERT_TRUE(d.click("Tooltip"));
    EXPECT_FALSE(d.shown("Tooltip"));

    // ---- a toast shows for 5 s; the list hides when it is empty
    auto* toasts = SceneManager::Find("MessageList", engine::FindMode::IncludeHidden)
                       ->GetComponent<Assets::Script::Rendering::RenderMessage>();
    ASSERT_TRUE(toasts);
    toasts->AddMessage("阅读完成，<color=#ffff00>知识点</color> <color=#ff0000>+5</color>");
    toasts->AddMessage("体力恢复 <color=#ff0000>+10</color>");
    d.frame();
    EXPECT_TRUE(d.shown("MessageList"));
    Shot(d, "Toasts");
    // Both toasts were added at the same moment, so they run out together and the list hides on
    // the last millisecond. The game clock is still paused here, so their lifetime does not depend
    // on it.
    d.advance(4999);
    EXPECT_TRUE(d.shown("MessageList"));
    d.advance(1);
    EXPECT_FALSE(d.shown("MessageList"));

    // ---- back to the main menu: the hub's timers go with it
    player.Physical->Value(30);
    ASSERT_TRUE(d.click("StaminaToggle"));
    EXPECT_TRUE(timers.IsTimerExist(Physical::kRecoveryTimer));
    ASSERT_TRUE(d.click("SettingsButton"));
    Shot(d, "GameMainSettings");
    ASSERT_TRUE(d.click("ReturnMenuButton"));
    ASSERT_EQ(SceneManager::Current(), "MainMenu");
    d.frame();
    EXPECT_FALSE(timers.IsTimerExist(GameTimer::kTimerName));
    EXPECT_FALSE(timers.IsTimerExist(Physical::kRecoveryTimer));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "scene part")) << "every scene sets its parts";
    // Comes after the timer checks, which would prove nothing if the registry had been emptied
    // first. The registry is shared by the whole process, so it is left empty for the next test.
    timers.StopAllTimers();
}

}  // namespace
