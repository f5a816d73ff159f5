// Restores in the shipped hub: the production panel in each stage of a
// comic, the HUD, the sales chart, and slots that are refused as a whole.
#include <gtest/gtest.h>

#include <functional>

#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Image.h"
#include "game/production/Render_Audit_Region.h"
#include "game/rules/E_BookScore.h"
#include "game/shell/Render_Toggle_stamina.h"
#include "game/state/EntityBooksData.h"
#include "game/state/JsonData.h"
#include "game/state/PublishingHouseData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"

namespace {

using Assets::Script::Save::LoadManger;
using savetest::Comic;
using savetest::Json;
using savetest::Player;

class SlotRestoreTest : public savetest::SaveHubTest {
protected:
    // A slot of the running game with a comic in production, patched.
    Json SlotWithComic(const std::function<void(ComicType&)>& patch) {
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
    bool Restore(const Json& slot, const std::string& name = "slot") {
        WriteSlot(name, slot.dump());
        const bool read = Loader()->LoadSaveData(SlotPath(name));
        if (read) Loader()->LoadComicPanel();
        d_.frame();
        return read;
    }
    RenderComicPanellization& Panel() { return *Loader()->RenderComicPanellization; }
    static std::string Text(const engine::ComponentRef<engine::Text>& label) { return label ? label->text() : "?"; }
    std::string Stage() { return Panel().StageLabel()->text(); }
    // Runs the game clock for a while with every timer started.
    void RunEverything(int64_t ms) {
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
    EXPECT_EQ(Stage(), "编辑中");
    EXPECT_EQ(Text(Panel().score), "暂无");
    EXPECT_FLOAT_EQ(Panel().Ring()->Value(), 70);
    EXPECT_TRUE(TimerManager::Instance().IsTimerExist("Process"));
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
    EXPECT_EQ(E_BookScore::maxScoreUpperLimit, 91);
    EXPECT_EQ(E_BookScore::minScoreUpperLimit, 64);
    EXPECT_EQ(Comic().e_Book.basicAudience, 400) << "the saved base audience stays";
    auto& timers = TimerManager::Instance();
    EXPECT_TRUE(timers.IsTimerExist("ComicNumber"));
    EXPECT_TRUE(timers.IsTimerExist("ComicData"));
    d_.advance(3000);
    EXPECT_EQ(Comic().e_Book.numberViewers, 1200) << "ComicNumber waits for the clock button";
    EXPECT_EQ(Comic().Progress, 20) << "so does ComicData";
    RunEverything(1000);
    EXPECT_GT(Comic().Progress, 20);
}

TEST_F(SlotRestoreTest, AFinishedOutlineOpensTheKnowledgePanelWithTheComicsName) {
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
    ASSERT_TRUE(Restore(SlotWithComic([](ComicType& c) { c.Progress = 40; })));
    Json slot = SlotOfState();
    slot["CurrentComic"] = engine::json::Write(ComicType{});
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
    EXPECT_FLOAT_EQ(Loader()->StaminaBar->fillAmount, 0.575f);
    EXPECT_EQ(Loader()->StaminaValue->text(), "57.5%");
}

TEST_F(SlotRestoreTest, ASaleOfTheSignedComicFillsBothSeriesAndAnEmptyQueueClosesTheChart) {
    ComicType queued;
    queued.name = "旧作";
    queued.agency.isSigningPhysicalBookAgency = true;
    queued.signingPhysicalComicBook.scores = {70};
    Json slot = SlotWithComic([](ComicType& c) {
        c.e_Book.score = 60;
        c.e_Book.numberViewers = 10;
        c.agency.isSigningPhysicalBookAgency = true;
    });
    slot["WaitingSale"] = Json::array({engine::json::Write(queued)});
    slot["SaleDatas"] = Json::parse("[10, 20, 30, 40, 50]");
    slot["SaveScore"] = Json::parse("[1.5, 2.5, 3.5, 4.5, 5.5]");
    ASSERT_TRUE(Restore(slot));
    auto* chart = Loader()->barChart.get();
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->node()->activeSelf());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(chart->Value(0, i), 10.0 * (i + 1));
        EXPECT_EQ(chart->Value(1, i), 1.5 + i);
    }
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
    EXPECT_GT(Comic().e_Book.basicAudience, 0);
    EXPECT_FALSE(d_.shown("KnowledgeInput")) << "paid for before its platform";
    EXPECT_FALSE(d_.shown("PlatformPanel"));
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
    const auto old = ComicData::Instance().currentComic;
    ASSERT_GT(old->Progress, 0);
    auto* audit = engine::SceneManager::FindComponent<Render_Audit_Region>();
    ASSERT_TRUE(audit);
    audit->RenderAuditRegion();
    ASSERT_TRUE(audit->running());

    ASSERT_TRUE(Restore(SlotWithComic([](ComicType& c) { c.Progress = 30; })));
    EXPECT_FALSE(audit->running());
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist("ProgressBar"));
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist("AutomaticRecovery"));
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
    auto* toggle = engine::SceneManager::FindComponent<Assets::Script::Rendering::Render_Toggle_stamina>();
    ASSERT_TRUE(toggle);
    ASSERT_GE(toggle->images.size(), 2u);
    Player().Physical->Value(40);
    toggle->RenderToggleStamina();
    ASSERT_EQ(toggle->ToggleIndex(), 1);
    ASSERT_TRUE(TimerManager::Instance().IsTimerExist("AutomaticRecovery"));

    ASSERT_TRUE(Restore(SlotWithComic([](ComicType& c) { c.Progress = 30; })));
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist("AutomaticRecovery"));
    EXPECT_EQ(toggle->ToggleIndex(), 0);
    EXPECT_TRUE(toggle->images[0]->node()->activeInHierarchy());
    EXPECT_FALSE(toggle->images[1]->node()->activeInHierarchy());

    toggle->RenderToggleStamina();
    EXPECT_EQ(toggle->ToggleIndex(), 1);
    EXPECT_TRUE(toggle->images[1]->node()->activeInHierarchy());
    EXPECT_TRUE(TimerManager::Instance().IsTimerExist("AutomaticRecovery"));
}

struct Refusal {
    const char* what;
    std::function<void(Json&)> spoil;  // on a valid slot object
    const char* text = nullptr;        // the whole file instead, when set
};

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
    TimerManager::Instance().StopAllTimers();
    const Json valid = SlotWithComic([](ComicType& c) {
        c.e_Book.score = 60;
        c.e_Book.numberViewers = 5;
        c.cover = "";
    });
    std::string deep = "{\"Money\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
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
            Json slot = valid;
            r.spoil(slot);
            file = slot.dump();
        } else if (std::string(r.text) == "deep") {
            file = deep;
        } else if (std::string(r.text) == "half") {
            file = valid.dump().substr(0, valid.dump().size() / 2);
        } else {
            file = r.text;
        }
        WriteSlot("坏存档", file);
        const std::string before = savetest::StateText();
        const auto money = Assets::Script::World::World_Data::Instance().Money;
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
    EXPECT_FALSE(Loader()->LoadSaveData("save/data/../../outside.qsv"));
}

}  // namespace
