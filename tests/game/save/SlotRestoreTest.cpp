// Restores in the shipped hub: the production panel in each stage of a
// comic, the HUD, the sales chart, and slots that are refused as a whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Image.h"
#include "game/production/Render_Audit_Region.h"
#include "game/rules/E_BookScore.h"
#include "game/shell/Render_Toggle_stamina.h"
#include "game/shell/ScreenRandom.h"
#include "game/state/EntityBooksData.h"
#include "game/state/JsonData.h"
#include "game/state/PublishingHouseData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"
#include "game/time/GameTimers.h"
#include "tests/e2e/RoadSteps.h"

namespace {

using Assets::Script::Save::LoadManger;
using savetest::Comic;
using savetest::Json;
using savetest::Player;

// Builds slots from the running game, restores them through the hub's loader and reads the result
// off the panel. Restored timers stay stopped unless the clock was running, so tests that need
// ticks call RunEverything.
class SlotRestoreTest : public savetest::SaveHubTest {
protected:
    // A slot of the running game with a comic in production, patched.
    Json SlotWithComic(const std::function<void(ComicType&)>& patch) {
        // A separate comic, not the one in production, so preparing a slot leaves the running game
        // alone. The rest of the slot is the game's state at the moment of the call; take it
        // before or after playing accordingly.
        ComicType comic;
        comic.name = "星海漫游";
        comic.type = {0, "热血"};
        comic.theme = {1, "校园"};
        comic.vol = 1;
        comic.word = 3;
        patch(comic);
        Json slot = SlotOfState();
        slot["CurrentComic"] = engine::json::Write(comic);
        return slot;
    }
    // Writes the slot, reads it, and draws the comic panel only if the read succeeded, so a
    // refused slot leaves the panel as it was. The frame runs in both cases, and the result tells
    // whether the slot was taken.
    bool Restore(const Json& slot, const std::string& name = "slot") {
        WriteSlot(name, slot.dump());
        const bool read = Loader()->LoadSaveData(SlotPath(name));
        if (read) Loader()->LoadComicPanel();
        d_.frame();
        return read;
    }
    RenderComicPanellization& Panel() { return *Loader()->RenderComicPanellization; }
    // A label that is not set gives "?", so a comparison fails with a readable message instead of
    // reading through an empty reference.
    static std::string Text(const engine::ComponentRef<engine::Text>& label) { return label ? label->text() : "?"; }
    std::string Stage() { return Panel().StageLabel()->text(); }
    // Runs the game clock for a while with every timer started.
    void RunEverything(int64_t ms) {
        // Existing timers may be registered but stopped, as after a restore under a stopped clock;
        // without this call the time below would pass with no tick from them.
        TimerManager::Instance().StartAllTimers();
        d_.advance(ms);
    }
};

TEST_F(SlotRestoreTest, AnOutlineAt70WaitsStoppedWithNoViewersYet) {
    ASSERT_TRUE(Restore(SlotWithComic([](ComicType& c) { c.Progress = 70; })));
    EXPECT_TRUE(d_.shown("ComicPanel"));
    EXPECT_FALSE(d_.shown("NewComicForm"));
    EXPECT_EQ(Text(Panel().name), "星海漫游");
    EXPECT_EQ(Text(Panel().type), "热血");
    EXPECT_EQ(Text(Panel().theme), "校园");
    EXPECT_EQ(Text(Panel().vol), "第1卷");
    EXPECT_EQ(Text(Panel().word), "第3章");
    EXPECT_EQ(Text(Panel().numberViewers), "暂无");
    EXPECT_FALSE(Panel().numberSubscriber->activeSelf());
    // The stage label follows the progress: the tests here see 构思中 at 10 and 20, 编辑中 at 70 and 发布中
    // at 100.
    EXPECT_EQ(Stage(), "编辑中");
    EXPECT_EQ(Text(Panel().score), "暂无");
    EXPECT_FLOAT_EQ(Panel().Ring()->Value(), 70);
    EXPECT_TRUE(TimerManager::Instance().IsTimerExist("Process"));
    // Six of the outline's 500 ms periods. IsTimerExist above says only that the timer is
    // registered; the unchanged progress shows that it is not running.
    d_.advance(3000);
    EXPECT_EQ(Comic().Progress, 70) << "the outline timer waits for the clock button";
}

TEST_F(SlotRestoreTest, ASerialShowsItsReadersAndScoreAndWaitsStopped) {
    ASSERT_TRUE(Restore(SlotWithComic([](ComicType& c) {
        c.Progress = 20;
        c.e_Book.numberViewers = 1200;
        c.e_Book.numberSubscribers = 30;
        c.e_Book.basicAudience = 400;
        c.e_Book.score = 82.5f;
        c.agency.isE_bookAgency = true;
        c.maxScoreUpperLimit = 91;
        c.minScoreUpperLimit = 64;
    })));
    EXPECT_EQ(Text(Panel().numberViewers), "1200");
    ASSERT_TRUE(Panel().numberSubscriber->activeSelf());
    EXPECT_EQ(Panel().SubscriberLabel()->text(), "30");
    EXPECT_EQ(Text(Panel().score), "82.5%");
    EXPECT_EQ(Stage(), "构思中");
    // These limits are static members shared by the whole game, so the restore has to copy them
    // from the comic; otherwise the score would drift between the bounds of the game played
    // before.
    EXPECT_EQ(E_BookScore::maxScoreUpperLimit, 91);
    EXPECT_EQ(E_BookScore::minScoreUpperLimit, 64);
    EXPECT_EQ(Comic().e_Book.basicAudience, 400) << "the saved base audience stays";
    auto& timers = TimerManager::Instance();
    EXPECT_TRUE(timers.IsTimerExist("ComicNumber"));
    EXPECT_TRUE(timers.IsTimerExist("ComicData"));
    d_.advance(3000);
    EXPECT_EQ(Comic().e_Book.numberViewers, 1200) << "ComicNumber waits for the clock button";
    EXPECT_EQ(Comic().Progress, 20) << "so does ComicData";
    // Three of the serial's 300 ms periods, enough for the progress to leave 20 once the timers
    // are started.
    RunEverything(1000);
    EXPECT_GT(Comic().Progress, 20);
}

TEST_F(SlotRestoreTest, AFinishedOutlineOpensTheKnowledgePanelWithTheComicsName) {
    // An outline at 100 with no score, platform or invested knowledge: its next step is the
    // knowledge payment, so the restore itself has to open that panel.
    ASSERT_TRUE(Restore(SlotWithComic([](ComicType& c) { c.Progress = 100; })));
    EXPECT_EQ(Stage(), "发布中");
    EXPECT_TRUE(d_.shown("KnowledgeInput"));
    EXPECT_EQ(d_.text("ComicName"), "星海漫游");
    // The next restore, of an outline, closes it again.
    ASSERT_TRUE(Restore(SlotWithComic([](ComicType& c) { c.Progress = 10; })));
    EXPECT_FALSE(d_.shown("KnowledgeInput"));
    EXPECT_EQ(Stage(), "构思中");
}

TEST_F(SlotRestoreTest, NoComicInProductionShowsTheFormAndTheHudFollowsTheSlot) {
    // Puts a comic on the panel first, so the second restore has to swap the panel for the form
    // and cannot pass on the hub's starting look.
    ASSERT_TRUE(Restore(SlotWithComic([](ComicType& c) { c.Progress = 40; })));
    Json slot = SlotOfState();
    slot["CurrentComic"] = engine::json::Write(ComicType{});
    // A default comic with a null name is read as no comic in production. The same null in place
    // of a whole comic in HistoryComic makes the slot invalid, as the refusal table below shows.
    slot["CurrentComic"]["name"] = nullptr;
    slot["Money"] = 4321.5;
    slot["Konknowledge"] = 17;
    slot["World_Timer"]["Timer"] = "2025-3-4-10:00";
    slot["GamerData"]["Physical"] = 57.5;
    ASSERT_TRUE(Restore(slot));
    EXPECT_TRUE(d_.shown("NewComicForm"));
    EXPECT_FALSE(d_.shown("ComicPanel"));
    EXPECT_FALSE(d_.shown("AbandonButton"));
    EXPECT_EQ(d_.text("MoneyText"), "4321.5");
    EXPECT_EQ(d_.text("knowledgeText"), "17");
    EXPECT_EQ(d_.text("TimeText"), "2025-3-4-10:00");
    EXPECT_EQ(d_.text("HealthText"), "57.5%");
    EXPECT_FLOAT_EQ(savetest::SaveHubTest::d_.find("StaminaBar")->GetComponent<engine::Image>()->fillAmount, 0.575f);
}

TEST_F(SlotRestoreTest, StaminaOf57AndAHalfFillsTheBarAndItsLabel) {
    Json slot = SlotWithComic([](ComicType& c) { c.Progress = 5; });
    slot["GamerData"]["Physical"] = 57.5;
    ASSERT_TRUE(Restore(slot));
    // Checks the bar and label that the loader itself holds, where the test above looks them up in
    // the scene by name. A stamina of 57.5 out of 100 gives a fill of 0.575.
    EXPECT_FLOAT_EQ(Loader()->StaminaBar->fillAmount, 0.575f);
    EXPECT_EQ(Loader()->StaminaValue->text(), "57.5%");
}

TEST_F(SlotRestoreTest, ASaleOfTheSignedComicFillsBothSeriesAndAnEmptyQueueClosesTheChart) {
    ComicType queued;
    queued.name = "旧作";
    queued.agency.isSigningPhysicalBookAgency = true;
    queued.signingPhysicalComicBook.scores = {70};
    // The comic in production is signed for physical books and has a score and viewers; the queue
    // holds a different signed comic with a rating of 70.
    Json slot = SlotWithComic([](ComicType& c) {
        c.e_Book.score = 60;
        c.e_Book.numberViewers = 10;
        c.agency.isSigningPhysicalBookAgency = true;
    });
    slot["WaitingSale"] = Json::array({engine::json::Write(queued)});
    slot["SaleDatas"] = Json::parse("[10, 20, 30, 40, 50]");
    slot["SaveScore"] = Json::parse("[1.5, 2.5, 3.5, 4.5, 5.5]");
    ASSERT_TRUE(Restore(slot));
    // Kept across the second restore below, which works because a restore refills or hides the
    // chart in place and does not rebuild it.
    auto* chart = Loader()->barChart.get();
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->node()->activeSelf());
    // Series 0 holds the sales and series 1 the scores, in the slot's order: day 0 gives 10 and
    // 1.5, day 4 gives 50 and 5.5.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(chart->Value(0, i), 10.0 * (i + 1));
        EXPECT_EQ(chart->Value(1, i), 1.5 + i);
    }
    // The running game is now the restored one, queue included, so a slot taken from it would
    // still list the queued comic; it has to be emptied by hand.
    Json none = SlotWithComic([](ComicType& c) { c.Progress = 5; });
    none["WaitingSale"] = Json::array();
    ASSERT_TRUE(Restore(none));
    EXPECT_FALSE(chart->node()->activeSelf());
}

// Saved between its audit and its serial, a comic has a score and no
// readers yet: it gets its base audience as a new serial does, and readers.
TEST_F(SlotRestoreTest, AScoredComicWithoutAudienceGetsItsReaders) {
    ASSERT_TRUE(Restore(SlotWithComic([](ComicType& c) {
        c.Progress = 100;
        c.e_Book.score = 60;
        c.e_Book.terrace = JsonData::Instance().Terraces.at(0);
        c.comicStart = ComicStart::Published;
        c.scalePairing.costMultiplier = 20;
        c.KnowledgePoints = 30;
    })));
    // Checked before any timer is started, so the base audience must come from the restore itself.
    // The readers follow only from the ticks below.
    EXPECT_GT(Comic().e_Book.basicAudience, 0);
    // At the same progress of 100 a bare outline opens this panel; a comic with a score, a
    // platform and invested points must not be asked to pay again.
    EXPECT_FALSE(d_.shown("KnowledgeInput")) << "paid for before its platform";
    EXPECT_FALSE(d_.shown("PlatformPanel"));
    // Set after the restore, because the restore brings back the status saved in the slot and
    // would overwrite an earlier value.
    Player().characterStatus = Assets::Script::CharacterStatus::Job;
    RunEverything(1500);
    EXPECT_GT(Comic().e_Book.numberViewers, 0);
    EXPECT_NE(Text(Panel().numberViewers), "暂无");
}

TEST_F(SlotRestoreTest, ARestoreDuringAnOutlineLeavesNoOldTimerTicking) {
    // The old game: an outline running on the clock, an audit half done.
    Comic().name = "旧的漫画";
    Player().characterStatus = Assets::Script::CharacterStatus::Job;
    Panel().RenderInit();
    RunEverything(1200);
    // Holding the pointer keeps the old comic alive once the restore puts another in its place, so
    // a tick that still reaches it can be seen.
    const auto old = ComicData::Instance().currentComic;
    ASSERT_GT(old->Progress, 0);
    auto* audit = engine::SceneManager::FindComponent<Render_Audit_Region>();
    ASSERT_TRUE(audit);
    audit->RenderAuditRegion();
    ASSERT_TRUE(audit->running());

    // The clock is running at this point, unlike in the first tests, so the restored outline is
    // expected to go on without a press of the clock button.
    ASSERT_TRUE(Restore(SlotWithComic([](ComicType& c) { c.Progress = 30; })));
    EXPECT_FALSE(audit->running());
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist("ProgressBar"));
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist("AutomaticRecovery"));
    // Read after the restore, since the old game ran up to that moment. The stamina below is
    // likewise the restored value, and its fall shows that work goes on in the new game.
    const float oldProgress = old->Progress;
    const float stamina = Player().Physical->Value();
    d_.advance(2000);  // the clock still runs (within working hours)
    EXPECT_EQ(old->Progress, oldProgress) << "the old outline ticks no more";
    EXPECT_GT(Comic().Progress, 30) << "under the running clock the restored outline runs";
    EXPECT_LT(Player().Physical->Value(), stamina);
    EXPECT_EQ(Panel().StageLabel()->text(), "绘画中");
}

// A restore made while resting ends the rest: the switch shows work and one
// press rests again.
TEST_F(SlotRestoreTest, ARestoreDuringARestShowsTheWorkFaceAndTheSwitchStillWorks) {
    // The same component is used before and after the restore: the restore has to reset its index
    // and its images, not replace it.
    auto* toggle = engine::SceneManager::FindComponent<Assets::Script::Rendering::Render_Toggle_stamina>();
    ASSERT_TRUE(toggle);
    ASSERT_GE(toggle->images.size(), 2u);
    Player().Physical->Value(40);
    toggle->RenderToggleStamina();
    ASSERT_EQ(toggle->ToggleIndex(), 1);
    ASSERT_TRUE(TimerManager::Instance().IsTimerExist("AutomaticRecovery"));

    ASSERT_TRUE(Restore(SlotWithComic([](ComicType& c) { c.Progress = 30; })));
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist("AutomaticRecovery"));
    // Index 0 is the work face and 1 the rest face. The index and the images are checked apart,
    // because an index left at 1 under a work image would make the next press go to work instead
    // of to rest.
    EXPECT_EQ(toggle->ToggleIndex(), 0);
    EXPECT_TRUE(toggle->images[0]->node()->activeInHierarchy());
    EXPECT_FALSE(toggle->images[1]->node()->activeInHierarchy());

    toggle->RenderToggleStamina();
    EXPECT_EQ(toggle->ToggleIndex(), 1);
    EXPECT_TRUE(toggle->images[1]->node()->activeInHierarchy());
    EXPECT_TRUE(TimerManager::Instance().IsTimerExist("AutomaticRecovery"));
}

// One way to break a slot. Either spoil edits a copy of the valid slot, or text is set and spoil
// is not called, which is why the rows with a text can leave spoil null.
struct Refusal {
    const char* what;
    std::function<void(Json&)> spoil;  // on a valid slot object
    const char* text = nullptr;        // the whole file instead, when set
};

// Depth lists inside one another: Nested(2) is [[]]. Parsing is told not to throw, so a failure
// would come back as a discarded value instead of ending the test.
Json Nested(int depth) {
    std::string text(static_cast<std::size_t>(depth), '[');
    text.append(static_cast<std::size_t>(depth), ']');
    return Json::parse(text, nullptr, false);
}

TEST_F(SlotRestoreTest, ASlotThatDoesNotCheckOutChangesNothingAndSaysSo) {
    // The game in memory: a comic being outlined, on the clock.
    Comic().name = "旧的漫画";
    Player().characterStatus = Assets::Script::CharacterStatus::Job;
    Panel().RenderInit();
    RunEverything(600);
    // Each row compares the state before and after a frame. A running outline would move in that
    // frame and look like a change made by the load. Stopping keeps the timers registered, so the
    // check for "Process" still holds.
    TimerManager::Instance().StopAllTimers();
    const Json valid = SlotWithComic([](ComicType& c) {
        c.e_Book.score = 60;
        c.e_Book.numberViewers = 5;
        c.cover = "";
    });
    // Deep enough to strain a reader that recurses once per level. It goes into the file as plain
    // text, so the test itself never has to hold it as a Json value or dump it.
    std::string deep = "{\"Money\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Some values are valid JSON and fail only on conversion: 1e39 is finite as a double but above
    // the float limit of about 3.4e38, and 1e12 does not fit a 32-bit integer.
    const std::vector<Refusal> refusals = {
        {"a key missing", [](Json& s) { s.erase("SaveScore"); }},
        {"a key spelt in another case",
         [](Json& s) {
             s["money"] = s["Money"];
             s.erase("Money");
         }},
        {"money as a text", [](Json& s) { s["Money"] = "1000"; }},
        {"an enum by name", [](Json& s) { s["GamerData"]["Sex"] = "Woman"; }},
        {"a record as a list", [](Json& s) { s["CurrentComic"]["e_Book"] = Json::array(); }},
        {"a nested field missing", [](Json& s) { s["CurrentComic"]["e_Book"].erase("score"); }},
        {"a null comic in the finished list", [](Json& s) { s["HistoryComic"] = Json::array({nullptr}); }},
        {"NaN money", [](Json& s) { s["Money"] = "NaN"; }},
        {"infinite stamina", [](Json& s) { s["GamerData"]["Physical"] = 1e39; }},
        {"an enum out of range", [](Json& s) { s["GamerData"]["characterStatus"] = 7; }},
        {"a whole number out of range", [](Json& s) { s["GamerData"]["Fans"] = 1e12; }},
        {"four attributes", [](Json& s) { s["GamerData"]["Attributes"].erase(0); }},
        {"a clock that does not read", [](Json& s) { s["World_Timer"]["Timer"] = "2024-13-40-8:00"; }},
        {"five sale days as four", [](Json& s) { s["SaleDatas"] = Json::parse("[1,2,3,4]"); }},
        {"a platform outside the table",
         [](Json& s) {
             s["CurrentComic"]["e_Book"]["terrace"]["id"] = 99;
             s["CurrentComic"]["e_Book"]["terrace"]["Name"] = "x";
         }},
        {"a house outside the table",
         [](Json& s) { s["CurrentComic"]["signingPhysicalComicBook"]["publishingHouse"]["id"] = -1; }},
        {"a cover outside the index", [](Json& s) { s["CurrentComic"]["cover"] = "../../../etc/passwd"; }},
        {"a portrait not shipped", [](Json& s) { s["GamerData"]["Avatar"] = "Role/Avatar/none"; }},
        {"a deep nesting inside a value", [](Json& s) { s["HistoryComic"] = Nested(200); }},
        {"a deep nesting", nullptr, "deep"},
        {"a truncated file", nullptr, "half"},
        {"not JSON at all", nullptr, "这不是存档"},
        {"a list at the top", nullptr, "[1, 2, 3]"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.what);
        std::string file;
        if (!r.text) {
            // A fresh copy for each row, so the damage of one row cannot be the reason the next is
            // refused.
            Json slot = valid;
            r.spoil(slot);
            file = slot.dump();
        } else if (std::string(r.text) == "deep") {
            file = deep;
        } else if (std::string(r.text) == "half") {
            // Half of the bytes keeps the opening brace and loses the closing one, so the text
            // cannot parse as a whole object.
            file = valid.dump().substr(0, valid.dump().size() / 2);
        } else {
            file = r.text;
        }
        WriteSlot("坏存档", file);
        // Taken anew for each row, so a change is reported under the row that caused it and not
        // under a later one.
        const std::string before = savetest::StateText();
        const auto money = Assets::Script::World::World_Data::Instance().Money;
        // Made inside the loop, so the error naming the slot has to be logged during this row's
        // load.
        engine::LogCapture log;
        EXPECT_FALSE(Loader()->LoadSaveData(SlotPath("坏存档")));
        d_.frame();
        EXPECT_EQ(savetest::StateText(), before);
        EXPECT_EQ(Assets::Script::World::World_Data::Instance().Money, money) << "not even a new property";
        EXPECT_EQ(Comic().name, "旧的漫画");
        EXPECT_TRUE(TimerManager::Instance().IsTimerExist("Process")) << "the running game keeps its timers";
        EXPECT_TRUE(savetest::ToastShown(HubToasts(), "存档「坏存档」无法读取，当前游戏保持不变"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "坏存档"));
    }
    // The valid one does restore, so the table spoils exactly one thing each.
    WriteSlot("好存档", valid.dump());
    EXPECT_TRUE(Loader()->LoadSaveData(SlotPath("好存档")));
}

TEST_F(SlotRestoreTest, AMissingSlotIsRefusedLikeABrokenOne) {
    const std::string before = savetest::StateText();
    EXPECT_FALSE(Loader()->LoadSaveData(SlotPath("没有这个")));
    EXPECT_EQ(savetest::StateText(), before);
    // Two steps up from save/data lead out of the save folder, to a file beside it; the load has
    // to return false for such a path too.
    EXPECT_FALSE(Loader()->LoadSaveData("save/data/../../outside.qsv"));
}

// A restore over a game that runs under the clock: a serial, an outline, or
// a rest on the work switch. Once the clock has run a while only the
// restored comic's timers are there, the old comic stands where it was left,
// the restored one moves only as its own stage lets it, and one press of
// the clock button does what its label says.
enum class OldGame { Serial, Outline, Rest };
// What the slot holds. The two serials differ only in their score and its limits, 60 within 40 to
// 70 against 0 within 0 to 15, so a restore that took a score of 0 for an outline would fail the
// last case.
enum class Saved { Outline, Serial, SerialDriftedTo0 };
struct Restart {
    const char* what;
    OldGame old;
    Saved saved;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const Restart& r, std::ostream* os) { *os << r.what; }

// Inherits the slot helpers and takes one Restart per run. PlayOldGame sets the old game going,
// SavedSlot makes the slot that replaces it, and Registered lists the timers left afterwards.
class SlotRestartTest : public SlotRestoreTest, public ::testing::WithParamInterface<Restart> {
protected:
    // Scripted draws without a script: every score drift is a rise.
    void SetUp() override {
        // Installed before the base SetUp, so that anything drawn while the hub starts already
        // comes from this source.
        game::shell::ScreenRandom::Use(&rng_);
        SlotRestoreTest::SetUp();
    }
    void TearDown() override {
        SlotRestoreTest::TearDown();
        // The global source points at a member of this fixture. It is cleared after the base
        // TearDown, which may still draw, and before the fixture and its generator are destroyed.
        game::shell::ScreenRandom::Use(nullptr);
    }
    static constexpr float kSavedProgress = 50;
    static constexpr int kSavedChapter = 3;

    Json SavedSlot(Saved saved) {
        // Set before the slot is written, so the saved player is at work and the restored comic
        // can move without further setup.
        Player().characterStatus = Assets::Script::CharacterStatus::Job;
        return SlotWithComic([saved](ComicType& c) {
            c.Progress = kSavedProgress;
            c.word = kSavedChapter;
            c.worldInput = 3;
            c.scalePairing.costMultiplier = 20;
            // An outline stops here: it keeps the default score, no platform and no viewers, which
            // the test relies on when it expects 0 viewers at the end.
            if (saved == Saved::Outline) return;
            c.comicStart = ComicStart::Published;
            c.e_Book.terrace = JsonData::Instance().Terraces.at(0);
            // A low audit's serial can drift down to a score of 0 and still be one.
            c.e_Book.score = saved == Saved::Serial ? 60 : 0;
            c.maxScoreUpperLimit = saved == Saved::Serial ? 70 : 15;
            c.minScoreUpperLimit = saved == Saved::Serial ? 40 : 0;
            c.e_Book.basicAudience = 400;
            c.e_Book.numberViewers = 1200;
        });
    }
    // The old game, running on the clock.
    void PlayOldGame(OldGame old) {
        // Starts from a new comic, so nothing left by building the slot or by the hub's start
        // counts towards the old game's progress.
        ComicData::Instance().currentComic = std::make_shared<ComicType>();
        Comic().name = "旧的漫画";
        Comic().scalePairing.costMultiplier = 20;
        Player().characterStatus = Assets::Script::CharacterStatus::Job;
        if (old == OldGame::Serial) {
            Comic().comicStart = ComicStart::Published;
            Comic().e_Book.terrace = JsonData::Instance().Terraces.at(0);
            Comic().e_Book.score = 80;
            Panel().RenderComicPanel();
        } else {
            // Used for both Outline and Rest: a rest begins as an outline that has been worked on
            // for a while and is then interrupted.
            Panel().RenderInit();
        }
        RunEverything(1500);
        // The switch is pressed only after 1500 ms of work. Resting first would leave no progress,
        // and the check at the end of this function would fail.
        if (old == OldGame::Rest) {
            auto* toggle = engine::SceneManager::FindComponent<Assets::Script::Rendering::Render_Toggle_stamina>();
            ASSERT_TRUE(toggle);
            toggle->RenderToggleStamina();
            ASSERT_TRUE(TimerManager::Instance().IsTimerExist(game::time::kRecoveryTimer));
        }
        ASSERT_GT(Comic().Progress, 0) << "the old game works";
    }
    // Every timer of the game that is there, by name.
    static std::vector<std::string> Registered() {
        std::vector<std::string> names;
        // Lists timers that exist, whether running or stopped. A timer whose name is not in
        // kAllTimers would not show up here.
        for (const char* name : game::time::kAllTimers)
            if (TimerManager::Instance().IsTimerExist(name)) names.emplace_back(name);
        return names;
    }
    std::string ClockLabel() { return roadsteps::ClockLabel(d_); }

    engine::ScriptedRng rng_;
    // The audience tick brings readers or moves the score.
    static bool AudienceMoved(const ComicType& before) {
        return Comic().e_Book.numberViewers != before.e_Book.numberViewers ||
               Comic().e_Book.score != before.e_Book.score;
    }
};

TEST_P(SlotRestartTest, OnlyTheRestoredComicRunsAndTheClockDoesWhatItSays) {
    const Restart& c = GetParam();
    // Taken before the old game is played, so the slot holds none of its spent stamina or other
    // traces, and the two games differ when the restore happens.
    const Json slot = SavedSlot(c.saved);
    // An ASSERT inside a helper ends only the helper. This wrapper ends the test too, so it does
    // not go on with an old game that never started.
    ASSERT_NO_FATAL_FAILURE(PlayOldGame(c.old));
    const auto old = ComicData::Instance().currentComic;
    // A copy of the values, since old points at the live object and would change along with a
    // stray tick.
    const ComicType oldThen = *old;

    ASSERT_TRUE(Restore(slot));
    const ComicType savedComic = Comic();
    d_.advance(3000);
    const bool serial = c.saved != Saved::Outline;
    using namespace game::time;
    // A serial runs on two timers, audience and chapter progress, an outline on one. With the
    // clock's own timer added, a leftover such as the recovery timer of a rest makes the lists
    // differ.
    const std::vector<std::string> own =
        serial ? std::vector<std::string>{kComicNumberTimer, kComicDataTimer} : std::vector<std::string>{kProcessTimer};
    std::vector<std::string> expected = own;
    expected.emplace_back(kClockTimer);
    std::vector<std::string> registered = Registered();
    // Both lists are sorted because the order of kAllTimers need not match the order in which the
    // expected names are put together.
    std::sort(expected.begin(), expected.end());
    std::sort(registered.begin(), registered.end());
    EXPECT_EQ(registered, expected);

    EXPECT_EQ(old->Progress, oldThen.Progress) << "the old comic ticks no more";
    EXPECT_EQ(old->word, oldThen.word);
    EXPECT_EQ(old->e_Book.numberViewers, oldThen.e_Book.numberViewers);
    // Four points a work step, on the restored stage's own timer only: an
    // old timer ticking into it would end a chapter or count an investment.
    const float step = 4;
    // A serial gets 3000 / 300 = 10 periods and an outline 3000 / 500 = 6. With one more allowed
    // for a tick at the edge, the progress ends at most at 50 + 4 * 11 = 94 or 50 + 4 * 7 = 78.
    // Both stay under 100, so the chapter cannot end and must still be 3.
    const float periods = serial ? 3000.0f / 300 : 3000.0f / 500;
    EXPECT_GT(Comic().Progress, kSavedProgress);
    EXPECT_LE(Comic().Progress, kSavedProgress + step * (periods + 1));
    EXPECT_EQ(Comic().word, kSavedChapter);
    EXPECT_EQ(Comic().vol, 1);
    EXPECT_EQ(Comic().worldInput, 3);
    if (serial) EXPECT_TRUE(AudienceMoved(savedComic));
    else EXPECT_EQ(Comic().e_Book.numberViewers, 0);

    // Restored under the running clock, the clock runs: one press stops it all.
    ASSERT_EQ(ClockLabel(), "暂停");
    ASSERT_TRUE(d_.click("ClockButton"));
    EXPECT_EQ(ClockLabel(), "开始");
    EXPECT_FALSE(TimerManager::Instance().AllTimersStarted());
    // Copied after the clock has stopped, as the mark for both checks: nothing may move during the
    // next 3000 ms, and after the second press it must.
    const ComicType stood = Comic();
    d_.advance(3000);
    EXPECT_EQ(Comic().Progress, stood.Progress);
    EXPECT_FALSE(AudienceMoved(stood));
    ASSERT_TRUE(d_.click("ClockButton"));
    EXPECT_EQ(ClockLabel(), "暂停");
    // Longer than one 500 ms outline period, so at least one step falls into it after the restart.
    d_.advance(600);
    if (serial) EXPECT_TRUE(AudienceMoved(stood));
    else EXPECT_GT(Comic().Progress, stood.Progress);
}

// The generator uses each name as part of the test's name, so these may hold only letters, digits
// and underscores, unlike the free text of the refusal table.
INSTANTIATE_TEST_SUITE_P(OverARunningGame, SlotRestartTest,
                         ::testing::Values(Restart{"OutlineOverSerial", OldGame::Serial, Saved::Outline},
                                           Restart{"SerialOverOutline", OldGame::Outline, Saved::Serial},
                                           Restart{"OutlineDuringRest", OldGame::Rest, Saved::Outline},
                                           Restart{"SerialDuringRest", OldGame::Rest, Saved::Serial},
                                           Restart{"SerialOverSerial", OldGame::Serial, Saved::Serial},
                                           Restart{"SerialAtScore0OverOutline", OldGame::Outline,
                                                   Saved::SerialDriftedTo0}),
                         [](const ::testing::TestParamInfo<Restart>& info) { return info.param.what; });

}  // namespace
