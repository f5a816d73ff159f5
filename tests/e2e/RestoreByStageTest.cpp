// One comic played in the shipped hub and saved on the 存档 screen at every
// stage of its road; each slot is then loaded from the main menu in a fresh
// process state over another game, and played on: the game moves as it
// would have without the save. Restores made in the hub replace a game whose
// clock runs, whose phone rings and whose volume sells. Draws are scripted.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/io/TempDir.h"
#include "engine/save/AppData.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RingChart.h"
#include "engine/ui/Text.h"
#include "game/data/LoadData.h"
#include "game/production/RenderComicPanellization.h"
#include "game/production/RenderSystem.h"
#include "game/rules/E_BookScore.h"
#include "game/rules/KnowledgePointManager.h"
#include "game/rules/SelectEffortLevel.h"
#include "game/shell/ScreenRandom.h"
#include "game/state/ComicData.h"
#include "game/state/EntityBooksData.h"
#include "game/state/GamerData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"
#include "game/time/GameTimers.h"
#include "game/time/TimerManager.h"
#include "tests/e2e/RoadSteps.h"
#include "tests/support/NewGameState.h"
#include "tests/support/Shots.h"

namespace {

using Assets::Script::EntityBooksSystem::EntityBooksData;

class RestoreByStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::shell::ScreenRandom::Use(&rng_);
        KnowledgePointManager::PersistentKnowledgePointInput = 0;
        FreshProcess();
        testsupport::StartNewGame(80, 100, "阿青", 2000);
    }
    void TearDown() override {
        ClearTimers();
        driver_.reset();
        engine::AppData::SetRoot({});
        game::shell::ScreenRandom::Use(nullptr);
        EntityBooksData::Instance().waitingSale.clear();
    }
    static void ClearTimers() {
        auto& timers = TimerManager::Instance();
        timers.StopAllTimers();
        for (const char* name : game::time::kAllTimers)
            if (timers.IsTimerExist(name)) timers.UnregisterTimer(name);
    }
    // No scene, no timer, the score window at [0, 0], the tables read again:
    // what a new run of the game has.
    void FreshProcess() {
        ClearTimers();
        E_BookScore::maxScoreUpperLimit = 0;
        E_BookScore::minScoreUpperLimit = 0;
        driver_.reset();
        driver_ = std::make_unique<engine::testing::Driver>();
        engine::AppData::SetRoot(dir_.path() / "data");
        LoadData().Run();
    }

    static ComicType& Comic() { return *ComicData::Instance().currentComic; }
    static float Knowledge() { return Assets::Script::World::World_Data::Instance().knowledge->Value(); }
    static std::string Clock() { return Assets::Script::World_Timer::Instance().Timer->Value(); }
    static std::size_t Queued() { return EntityBooksData::Instance().waitingSale.size(); }
    engine::Node* At(const std::string& path) { return driver_->find("Canvas")->FindPath(path); }
    bool ShownAt(const std::string& path) {
        engine::Node* n = At(path);
        return n && n->activeInHierarchy();
    }
    bool RunUntil(const std::function<bool()>& done, int64_t limitMs, int64_t stepMs = 300) {
        return roadsteps::RunUntil(*driver_, done, limitMs, stepMs);
    }
    std::size_t OfferRows() { return roadsteps::OfferRows(*driver_); }
    std::string ClockLabel() { return roadsteps::ClockLabel(*driver_); }
    RenderComicPanellization& Panel() {
        return *At("ProductionArea/Production")->GetComponent<RenderComicPanellization>();
    }
    engine::Node& Phone() { return *Panel().MobilePhone->node(); }
    bool RedDot() { return Panel().MessageRedDot->node()->activeSelf(); }
    bool Mark(int i) { return Panel().Finishs[static_cast<std::size_t>(i)]->node()->activeSelf(); }
    int Reviews() {
        int shown = 0;
        for (const auto& item : At("ReviewsArea/Feed/List/Content")->children()) shown += item->activeSelf() ? 1 : 0;
        return shown;
    }
    bool EffortMarked(const char* button) {
        return At(std::string("ControlBar/") + button)->GetComponent<engine::Image>()->color ==
               SelectEffortLevel::kHighlight;
    }
    void ShowProduction() {
        if (!driver_->shown("ProductionArea")) {
            ASSERT_TRUE(driver_->click("ProductionButton"));
        }
    }
    // Presses a button on the row of that slot in a slot list.
    void PressOnRow(const char* list, const std::string& slot, const char* button) {
        for (const auto& row : driver_->find(list)->children()) {
            engine::Node* label = row->Find("存档的名字", engine::FindMode::Shown);
            if (row->destroyed() || !label || label->GetComponent<engine::Text>()->text() != slot) continue;
            ASSERT_TRUE(row->Find(button, engine::FindMode::Shown)->GetComponent<engine::Button>()->Click());
            driver_->frame();
            return;
        }
        FAIL() << "no row " << slot;
    }

    // Saves the game under a new slot on the hub's 存档 screen and goes back
    // to the production area.
    void Save(const std::string& name) {
        ASSERT_TRUE(driver_->click("SaveButton"));
        ASSERT_TRUE(driver_->type("CreateSaveInputField", name));
        ASSERT_TRUE(driver_->click("CreateSaveButton"));
        ASSERT_TRUE(std::filesystem::exists(dir_.path() / "data/save/data" / (name + ".qsv")));
        driver_->advance(3100);
        ASSERT_TRUE(driver_->click("CloseSaveButton"));
        ASSERT_NO_FATAL_FAILURE(ShowProduction());
    }
    // Loads a slot on the hub's 存档 screen over the game that runs; the
    // overlay is still up.
    void LoadInHub(const std::string& name) {
        ASSERT_TRUE(driver_->click("SaveButton"));
        ASSERT_NO_FATAL_FAILURE(PressOnRow("SaveContent", name, "存储条"));
        ASSERT_TRUE(driver_->click("LoadSaveButton"));
    }
    void BackFromSaves() {
        driver_->advance(3100);
        ASSERT_TRUE(driver_->click("CloseSaveButton"));
        ASSERT_NO_FATAL_FAILURE(ShowProduction());
    }
    // Waits for the next offer and opens its details on the phone.
    void ViewNextOffer() {
        ASSERT_TRUE(RunUntil([&] { return OfferRows() > 0; }, 900000));
        ASSERT_TRUE(driver_->click("PhoneButton"));
        ASSERT_TRUE(driver_->click("消息"));
        ASSERT_TRUE(driver_->click("DetailsButton"));
    }
    RenderSystem& Sales() { return *At("SalesArea/SalesChart")->GetComponent<RenderSystem>(); }
    static float Sold() { return Comic().signingPhysicalComicBook.bookSalesValue; }
    // A new run over another game, the slot loaded from the main menu.
    void LoadFromMenu(const std::string& name) {
        FreshProcess();
        testsupport::StartNewGame(30, 7, "别人", 5);
        Assets::Script::GamerData::Instance().Game.roleWorkStatus = Assets::Script::RoleWorkStatus::Assiduous;
        ASSERT_TRUE(driver_->load("MainMenu"));
        ASSERT_TRUE(driver_->click("LoadGameButton"));
        ASSERT_NO_FATAL_FAILURE(PressOnRow("LoadContent", name, "存储条"));
        ASSERT_TRUE(driver_->click("LoadSaveButton"));
        driver_->frame();
        ASSERT_EQ(engine::SceneManager::Current(), "GameMain");
        driver_->advance(3100);
        ASSERT_NO_FATAL_FAILURE(ShowProduction());
        EXPECT_EQ(ClockLabel(), "开始") << "a new run starts with the clock standing";
        EXPECT_EQ(Assets::Script::GamerData::Instance().Game.Name, "阿青");
    }
    void Shot(const std::string& name) { testsupport::ShotIfAsked(*driver_, "GAME_SHOTS_DIR", name); }
    void StartClock() {
        ASSERT_TRUE(driver_->click("ClockButton"));
        ASSERT_EQ(ClockLabel(), "暂停");
        ASSERT_TRUE(TimerManager::Instance().AllTimersStarted());
    }
    // Invests the middle option over three chapters on the knowledge panel.
    void InvestOption2() {
        driver_->find("Slider")->GetComponent<engine::Slider>()->SetValue(3);
        driver_->frame();
        ASSERT_TRUE(driver_->click("Option2"));
        ASSERT_TRUE(driver_->click("ConfirmButton"));
    }

    // From the new-comic form through the outline to the platform's audit,
    // which has scored the comic and runs under the running clock.
    void WriteAndSubmit(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(roadsteps::FillForm(*driver_, name));
        ASSERT_TRUE(driver_->click("StartButton"));
        ASSERT_NO_FATAL_FAILURE(StartClock());
        ASSERT_TRUE(RunUntil([&] { return driver_->shown("KnowledgeInput"); }, 600000));
        ASSERT_NO_FATAL_FAILURE(roadsteps::InvestAndSubmit(*driver_));
        ASSERT_NE(Comic().e_Book.score, 0);
    }

    TempDir dir_;
    std::unique_ptr<engine::testing::Driver> driver_;
    engine::ScriptedRng rng_;
};

TEST_F(RestoreByStageTest, EachStageComesBackFromTheMenuAndPlaysOn) {
    // --- the road, saved at each stage ---
    ASSERT_TRUE(driver_->load("GameMain"));
    ASSERT_NO_FATAL_FAILURE(ShowProduction());
    ASSERT_NO_FATAL_FAILURE(Save("0无漫画"));
    ASSERT_NO_FATAL_FAILURE(roadsteps::FillForm(*driver_, "星海漫游"));
    ASSERT_TRUE(driver_->click("StartButton"));
    ASSERT_NO_FATAL_FAILURE(StartClock());
    ASSERT_TRUE(RunUntil([&] { return Comic().Progress >= 20; }, 60000));
    ASSERT_TRUE(driver_->click("ClockButton"));
    const float outline = Comic().Progress;
    ASSERT_NO_FATAL_FAILURE(Save("1大纲"));
    ASSERT_NO_FATAL_FAILURE(StartClock());
    ASSERT_TRUE(RunUntil([&] { return driver_->shown("KnowledgeInput"); }, 120000));
    ASSERT_NO_FATAL_FAILURE(Save("2知识点"));
    ASSERT_NO_FATAL_FAILURE(InvestOption2());
    ASSERT_TRUE(driver_->shown("PlatformPanel"));
    ASSERT_EQ(Knowledge(), 40);
    ASSERT_EQ(Comic().KnowledgePoints, 60);
    ASSERT_NO_FATAL_FAILURE(Save("3平台"));
    ASSERT_TRUE(driver_->click("平台0"));
    ASSERT_TRUE(driver_->click("SubmitButton"));
    driver_->advance(10500);
    ASSERT_TRUE(driver_->shown("Rating"));
    ASSERT_TRUE(driver_->click("ContinueButton"));
    if (!TimerManager::Instance().AllTimersStarted()) {
        ASSERT_NO_FATAL_FAILURE(StartClock());
    }
    ASSERT_TRUE(RunUntil([&] { return Comic().e_Book.numberViewers > 0 && Comic().word >= 2; }, 60000));
    ASSERT_TRUE(driver_->click("ClockButton"));
    ASSERT_NO_FATAL_FAILURE(Save("4连载"));
    // Both contracts, then the second volume audited and on sale.
    ASSERT_NO_FATAL_FAILURE(StartClock());
    ASSERT_NO_FATAL_FAILURE(ViewNextOffer());
    ASSERT_TRUE(driver_->click("SignButton"));
    ASSERT_TRUE(driver_->click("CloseButton"));
    ASSERT_NO_FATAL_FAILURE(ViewNextOffer());
    ASSERT_TRUE(driver_->click("DivideButton"));
    ASSERT_TRUE(driver_->click("PhysicalAuditButton"));
    driver_->advance(10500);
    ASSERT_TRUE(driver_->click("ContinueButton"));
    ASSERT_TRUE(driver_->shown("SalesChart"));
    ASSERT_TRUE(RunUntil([&] { return Sales().hour() >= 5; }, 5000, 50));
    ASSERT_TRUE(driver_->click("ClockButton"));
    const float soldBefore = Sold();
    ASSERT_NO_FATAL_FAILURE(Save("5销售"));
    // Every end condition holds: the settlement waits for 完结.
    ASSERT_NO_FATAL_FAILURE(StartClock());
    ASSERT_TRUE(RunUntil([&] { return Queued() == 0; }, 60000, 50));
    E_BookScore::maxScoreUpperLimit = 62;
    E_BookScore::minScoreUpperLimit = 55;
    ASSERT_TRUE(RunUntil([&] { return Comic().e_Book.score > 50; }, 20000));
    ASSERT_TRUE(driver_->click("ClockButton"));
    ASSERT_NO_FATAL_FAILURE(Save("6结算"));

    // --- each slot from the main menu, over another game ---
    // No comic: the form, no feed, and the clock goes.
    ASSERT_NO_FATAL_FAILURE(LoadFromMenu("0无漫画"));
    EXPECT_TRUE(driver_->shown("NewComicForm"));
    EXPECT_FALSE(driver_->shown("ComicPanel"));
    EXPECT_FALSE(driver_->shown("ReviewsArea"));
    EXPECT_TRUE(EffortMarked("LeisureButton"));
    EXPECT_FALSE(EffortMarked("AssiduousButton"));
    const std::string at = Clock();
    ASSERT_NO_FATAL_FAILURE(StartClock());
    driver_->advance(3000);
    EXPECT_NE(Clock(), at);

    // The outline: at its progress, and it works on once the clock runs.
    ASSERT_NO_FATAL_FAILURE(LoadFromMenu("1大纲"));
    EXPECT_TRUE(driver_->shown("ComicPanel"));
    EXPECT_FLOAT_EQ(Panel().Ring()->Value(), outline);
    EXPECT_FALSE(driver_->shown("ReviewsArea"));
    ASSERT_NO_FATAL_FAILURE(StartClock());
    EXPECT_TRUE(RunUntil([&] { return Comic().Progress > outline + 5; }, 10000));

    // The knowledge panel: the investment is charged once, then the picker.
    ASSERT_NO_FATAL_FAILURE(LoadFromMenu("2知识点"));
    ASSERT_TRUE(driver_->shown("KnowledgeInput"));
    EXPECT_EQ(Knowledge(), 100);
    ASSERT_NO_FATAL_FAILURE(InvestOption2());
    EXPECT_TRUE(driver_->shown("PlatformPanel"));
    EXPECT_EQ(Knowledge(), 40);

    // The picker after investing: the investment stands, nothing is charged
    // again, and the comic goes on to its audit and serial.
    ASSERT_NO_FATAL_FAILURE(LoadFromMenu("3平台"));
    EXPECT_FALSE(driver_->shown("KnowledgeInput"));
    ASSERT_TRUE(driver_->shown("PlatformPanel"));
    EXPECT_EQ(Knowledge(), 40);
    Shot("restore_picker");
    ASSERT_NO_FATAL_FAILURE(StartClock());
    ASSERT_TRUE(driver_->click("平台0"));
    ASSERT_TRUE(driver_->click("SubmitButton"));
    driver_->advance(10500);
    ASSERT_TRUE(driver_->shown("Rating"));
    ASSERT_TRUE(driver_->click("ContinueButton"));
    EXPECT_EQ(Knowledge(), 40);
    EXPECT_EQ(Comic().KnowledgePoints, 60);
    EXPECT_TRUE(RunUntil([&] { return Comic().e_Book.numberViewers > 0; }, 10000));

    // The serial: its feed shows, and under the clock chapters and readers
    // grow, the reviews come, and the platform's offer rings the phone.
    ASSERT_NO_FATAL_FAILURE(LoadFromMenu("4连载"));
    EXPECT_TRUE(driver_->shown("ReviewsArea"));
    EXPECT_EQ(Reviews(), 0);
    const int viewers = Comic().e_Book.numberViewers;
    const int word = Comic().word;
    ASSERT_GT(viewers, 0);
    ASSERT_NO_FATAL_FAILURE(StartClock());
    ASSERT_TRUE(RunUntil([&] { return OfferRows() > 0; }, 900000));
    EXPECT_GT(Comic().word, word);
    EXPECT_GT(Comic().e_Book.numberViewers, viewers);
    EXPECT_GT(Reviews(), 0);
    EXPECT_TRUE(RedDot());
    Shot("restore_serial_played_on");
    EXPECT_TRUE(Phone().GetComponent<engine::AudioSource>()->isPlaying());

    // Loaded in the hub under the running clock, the outline replaces the
    // serial: its offer, red dot and reviews go, and the outline runs at once.
    ASSERT_NO_FATAL_FAILURE(LoadInHub("1大纲"));
    ASSERT_NO_FATAL_FAILURE(BackFromSaves());
    EXPECT_EQ(OfferRows(), 0u);
    EXPECT_FALSE(RedDot());
    EXPECT_FALSE(Phone().GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(Phone().GetComponent<engine::Animator>()->currentClip(), "idle");
    EXPECT_FALSE(driver_->shown("ReviewsArea"));
    EXPECT_EQ(ClockLabel(), "暂停");
    Shot("restore_outline_in_hub");
    EXPECT_TRUE(RunUntil([&] { return Comic().Progress > outline + 5; }, 10000));
    ASSERT_TRUE(driver_->click("ClockButton"));
    EXPECT_EQ(ClockLabel(), "开始");
    EXPECT_FALSE(TimerManager::Instance().AllTimersStarted()) << "one press does what the label says";
    const float stood = Comic().Progress;
    driver_->advance(3000);
    EXPECT_EQ(Comic().Progress, stood);

    // A volume on sale: the queued volume is the comic itself, and what it
    // sells counts on the comic.
    ASSERT_NO_FATAL_FAILURE(LoadFromMenu("5销售"));
    EXPECT_TRUE(driver_->shown("SalesChart"));
    ASSERT_EQ(Queued(), 1u);
    EXPECT_EQ(EntityBooksData::Instance().waitingSale.front(), ComicData::Instance().currentComic);
    EXPECT_EQ(Sold(), soldBefore);
    ASSERT_NO_FATAL_FAILURE(StartClock());
    ASSERT_TRUE(RunUntil([&] { return Sales().hour() >= 3; }, 5000, 50));
    // Loaded again in the hub while it sells: the old sale stops, the
    // restored queue sells from hour 0.
    ASSERT_NO_FATAL_FAILURE(LoadInHub("5销售"));
    EXPECT_EQ(Sales().hour(), 0);
    EXPECT_EQ(Sales().day(), 0);
    driver_->advance(300);
    EXPECT_EQ(Sales().hour(), 1);
    ASSERT_NO_FATAL_FAILURE(BackFromSaves());
    ASSERT_TRUE(RunUntil([&] { return Queued() == 0; }, 60000, 50));
    EXPECT_GT(Sold(), soldBefore);

    // A settlement waiting: the three end marks are lit and 完结 settles.
    ASSERT_NO_FATAL_FAILURE(LoadFromMenu("6结算"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Mark(i)) << i;
    ASSERT_TRUE(driver_->click("AssiduousButton"));
    ASSERT_NO_FATAL_FAILURE(StartClock());
    driver_->advance(1500);
    EXPECT_GT(Reviews(), 0);
    ASSERT_TRUE(driver_->click("EndButton"));
    ASSERT_TRUE(driver_->shown("Summary"));
    ASSERT_TRUE(driver_->click("NextButton"));
    ASSERT_TRUE(driver_->click("NextButton"));
    ASSERT_TRUE(driver_->click("SettleButton"));
    EXPECT_TRUE(driver_->shown("NewComicForm"));
    EXPECT_EQ(ComicData::Instance().historyComic.size(), 1u);
    // The next comic is not out: the finished comic's reviews go with the next hour.
    ASSERT_NO_FATAL_FAILURE(StartClock());
    driver_->advance(600);
    EXPECT_FALSE(driver_->shown("ReviewsArea"));
    EXPECT_EQ(Reviews(), 0);
    ASSERT_TRUE(driver_->click("ClockButton"));
    // After the finished comic, the serial loaded in the hub shows its own
    // marks and effort level at once.
    ASSERT_NO_FATAL_FAILURE(LoadInHub("4连载"));
    ASSERT_NO_FATAL_FAILURE(BackFromSaves());
    EXPECT_TRUE(driver_->shown("ComicPanel"));
    EXPECT_FALSE(Mark(0));
    EXPECT_EQ(Mark(1), Comic().e_Book.score > 50);
    EXPECT_FALSE(Mark(2));
    EXPECT_TRUE(EffortMarked("LeisureButton"));
    EXPECT_FALSE(EffortMarked("AssiduousButton"));
    EXPECT_TRUE(driver_->shown("ReviewsArea"));
    Shot("restore_serial_after_finished_comic");
}

// A comic saved with a score and no readers yet drifts in its own score
// window once loaded, in a new run (whose window is [0, 0]) and after
// another comic with a lower window ran in the same run; and readers come.
TEST_F(RestoreByStageTest, AScoredComicWithoutReadersDriftsInItsOwnWindow) {
    struct Window {
        double min, max;
        bool operator==(const Window&) const = default;
    };
    const auto windowOf = [](const ComicType& c) { return Window{c.minScoreUpperLimit, c.maxScoreUpperLimit}; };
    const auto shared = [] { return Window{E_BookScore::minScoreUpperLimit, E_BookScore::maxScoreUpperLimit}; };

    // --- one comic, saved in its audit, at its rating and at its serial's start ---
    ASSERT_TRUE(driver_->load("GameMain"));
    ASSERT_NO_FATAL_FAILURE(ShowProduction());
    ASSERT_NO_FATAL_FAILURE(WriteAndSubmit("星海漫游"));
    const Window own = windowOf(Comic());
    ASSERT_GT(own.min, 0) << "a window that the drift could not leave by falling to 0";
    ASSERT_NO_FATAL_FAILURE(Save("审核中"));
    ASSERT_TRUE(RunUntil([&] { return driver_->shown("Rating"); }, 20000));
    ASSERT_TRUE(driver_->click("ClockButton"));
    ASSERT_NO_FATAL_FAILURE(Save("评分"));
    ASSERT_TRUE(driver_->click("ContinueButton"));
    ASSERT_GT(Comic().e_Book.basicAudience, 0);
    ASSERT_EQ(Comic().e_Book.numberViewers, 0);
    ASSERT_NO_FATAL_FAILURE(Save("连载初"));

    // --- another comic with a lower window, into its serial ---
    FreshProcess();
    testsupport::StartNewGame(10, 100, "别人", 5);
    Assets::Script::GamerData::Instance().Game.Attributes[4].value = 80;  // as quick, if less skilled
    ASSERT_TRUE(driver_->load("GameMain"));
    ASSERT_NO_FATAL_FAILURE(ShowProduction());
    ASSERT_NO_FATAL_FAILURE(WriteAndSubmit("别的漫画"));
    const Window other = windowOf(Comic());
    ASSERT_LT(other.max, own.min) << "the other window lies wholly below";
    ASSERT_TRUE(RunUntil([&] { return driver_->shown("Rating"); }, 20000));
    ASSERT_TRUE(driver_->click("ContinueButton"));
    if (!TimerManager::Instance().AllTimersStarted()) {
        ASSERT_NO_FATAL_FAILURE(StartClock());
    }
    ASSERT_TRUE(RunUntil([&] { return Comic().e_Book.numberViewers > 0; }, 20000));
    ASSERT_TRUE(driver_->click("ClockButton"));
    ASSERT_NO_FATAL_FAILURE(Save("别的连载"));

    // Played on under the clock: the score stays in the comic's own window
    // and readers come.
    const auto playOn = [&](const char* slot, const char* run) {
        SCOPED_TRACE(std::string(slot) + ", " + run);
        EXPECT_EQ(windowOf(Comic()), own);
        ASSERT_NO_FATAL_FAILURE(StartClock());
        for (int tick = 0; tick < 10; ++tick) {
            driver_->advance(300);
            const float score = Comic().e_Book.score;
            ASSERT_TRUE(score >= own.min && score <= own.max) << score << " at tick " << tick;
        }
        EXPECT_EQ(shared(), own);
        EXPECT_GT(Comic().e_Book.numberViewers, 0);
        EXPECT_NE(Panel().score->text(), "0.0%");
        Shot(std::string("restore_scored_") + slot + (std::string(run) == "a new run" ? "_new_run" : "_after_other"));
        ASSERT_TRUE(driver_->click("ClockButton"));
    };
    const char* slots[] = {"审核中", "评分", "连载初"};
    for (const char* slot : slots) {
        ASSERT_NO_FATAL_FAILURE(LoadFromMenu(slot));
        ASSERT_EQ(shared(), own) << slot << ": restored before anything ticks";
        ASSERT_NO_FATAL_FAILURE(playOn(slot, "a new run"));
    }
    for (const char* slot : slots) {
        ASSERT_NO_FATAL_FAILURE(LoadInHub("别的连载"));
        ASSERT_NO_FATAL_FAILURE(BackFromSaves());
        ASSERT_NO_FATAL_FAILURE(StartClock());
        driver_->advance(900);
        ASSERT_EQ(shared(), other) << "the other comic drifts in its window";
        ASSERT_TRUE(driver_->click("ClockButton"));
        ASSERT_NO_FATAL_FAILURE(LoadInHub(slot));
        ASSERT_NO_FATAL_FAILURE(BackFromSaves());
        ASSERT_NO_FATAL_FAILURE(playOn(slot, "after the other comic"));
    }
}

}  // namespace
