// The road of one comic in the shipped hub, played as a player plays it:
// buttons pressed twice, screens opened again, and what each press leaves
// on screen. Draws are scripted (an empty script draws the low end).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Animator.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LoadData.h"
#include "game/production/IsValue_Activation.h"
#include "game/production/RenderComicPanellization.h"
#include "game/production/Render_Audit_Region.h"
#include "game/rules/E_BookScore.h"
#include "game/rules/KnowledgePointManager.h"
#include "game/rules/Physical.h"
#include "game/rules/SelectEffortLevel.h"
#include "game/shell/ScreenRandom.h"
#include "game/shell/ScreenText.h"
#include "game/state/ComicData.h"
#include "game/state/EntityBooksData.h"
#include "game/state/GamerData.h"
#include "game/state/World_Data.h"
#include "game/time/GameTimers.h"
#include "game/time/TimerManager.h"
#include "tests/e2e/RoadSteps.h"
#include "tests/support/NewGameState.h"
#include "tests/support/Shots.h"

namespace {

using Assets::Script::EntityBooksSystem::EntityBooksData;

constexpr const char* kPaidVol2 = "主人，漫画第2卷销售结束了，开始结算你的资金了";
constexpr const char* kPaidVol3 = "主人，漫画第3卷销售结束了，开始结算你的资金了";

class ComicRoadInHubTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver_ = std::make_unique<engine::testing::Driver>();
        TimerManager::Instance().StopAllTimers();
        LoadData loader;  // the driver starts from an empty world: tables after it
        loader.Run();
        game::shell::ScreenRandom::Use(&rng_);
        KnowledgePointManager::PersistentKnowledgePointInput = 0;
        E_BookScore::maxScoreUpperLimit = 0;
        E_BookScore::minScoreUpperLimit = 0;
        testsupport::StartNewGame(80, 100, "阿青", 2000);
    }
    void TearDown() override {
        TimerManager::Instance().StopAllTimers();
        driver_.reset();
        auto& timers = TimerManager::Instance();
        for (const char* name : game::time::kAllTimers)
            if (timers.IsTimerExist(name)) timers.UnregisterTimer(name);
        game::shell::ScreenRandom::Use(nullptr);
        EntityBooksData::Instance().waitingSale.clear();
    }

    static ComicType& Comic() { return *ComicData::Instance().currentComic; }
    static float Money() { return Assets::Script::World::World_Data::Instance().Money->Value(); }
    static std::vector<float>& Ratings() { return Comic().signingPhysicalComicBook.scores; }
    static std::size_t Queued() { return EntityBooksData::Instance().waitingSale.size(); }

    void Shot(const std::string& name) { testsupport::ShotInTemp(*driver_, "hub_road_shots", name); }
    bool RunUntil(const std::function<bool()>& done, int64_t limitMs, int64_t stepMs = 300) {
        return roadsteps::RunUntil(*driver_, done, limitMs, stepMs);
    }
    // Presses the button of the object at this path below the canvas.
    void Press(const std::string& path) {
        engine::Node* n = Canvas()->FindPath(path);
        ASSERT_NE(n, nullptr) << path;
        auto* button = n->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->Click()) << path;
        driver_->frame();
    }
    engine::Node* Canvas() { return driver_->find("Canvas"); }
    engine::Node* At(const std::string& path) { return Canvas()->FindPath(path); }
    bool ShownAt(const std::string& path) {
        engine::Node* n = At(path);
        return n && n->activeInHierarchy();
    }
    std::vector<std::string> Toasts() { return roadsteps::Toasts(*driver_); }
    bool Toasted(const std::string& text) { return roadsteps::Toasted(*driver_, text); }
    // The label of the clock button's face on screen.
    std::string ClockLabel() { return roadsteps::ClockLabel(*driver_); }
    std::size_t OfferRows() { return roadsteps::OfferRows(*driver_); }
    engine::Node* Tooltip() { return At("SalesArea/SalesChart/Tooltip"); }

    // --- the road, step by step ---
    void OpenHub() {
        ASSERT_TRUE(driver_->load("GameMain"));
        ASSERT_TRUE(driver_->click("ProductionButton"));
        ASSERT_TRUE(driver_->shown("NewComicForm"));
    }
    void FillForm() { roadsteps::FillForm(*driver_, "星海漫游"); }
    // From the form to the serial's first chapter, the clock running.
    void ToSerial() {
        ASSERT_TRUE(driver_->click("StartButton"));
        ASSERT_TRUE(driver_->shown("ComicPanel"));
        if (!TimerManager::Instance().AllTimersStarted()) {
            ASSERT_TRUE(driver_->click("ClockButton"));
        }
        ASSERT_TRUE(RunUntil([&] { return driver_->shown("KnowledgeInput"); }, 120000));
        ASSERT_NO_FATAL_FAILURE(roadsteps::InvestAndSubmit(*driver_));
        ASSERT_TRUE(driver_->shown("Review"));
        driver_->advance(10500);
        ASSERT_TRUE(driver_->shown("Rating"));
        ASSERT_TRUE(driver_->click("ContinueButton"));
        ASSERT_TRUE(driver_->shown("ComicPanel"));
    }
    // Waits for the next offer and opens its details on the phone.
    void ViewNextOffer() {
        ASSERT_TRUE(RunUntil([&] { return OfferRows() > 0; }, 900000));
        ASSERT_TRUE(driver_->click("PhoneButton"));
        ASSERT_TRUE(driver_->click("消息"));
        ASSERT_TRUE(driver_->click("DetailsButton"));
    }
    // Sends the current volume to its physical audit and continues to the chart.
    void AuditVolume() {
        if (!driver_->shown("PhoneArea")) {
            ASSERT_TRUE(driver_->click("PhoneButton"));
        }
        ASSERT_TRUE(driver_->click("PhysicalAuditButton"));
        ASSERT_TRUE(driver_->shown("Review"));
        driver_->advance(10500);
        ASSERT_TRUE(driver_->shown("Rating"));
        ASSERT_TRUE(driver_->click("ContinueButton"));
        ASSERT_TRUE(driver_->shown("SalesChart"));
    }
    void ToForcedRest() {
        ASSERT_NO_FATAL_FAILURE(OpenHub());
        ASSERT_NO_FATAL_FAILURE(FillForm());
        ASSERT_NO_FATAL_FAILURE(ToSerial());
        ASSERT_TRUE(RunUntil(
            [&] {
                // The serial's forced rest: stamina worn down, the recovery running.
                return Assets::Script::GamerData::Instance().Game.Physical->Value() <=
                           Physical::kWorkFloor + Physical::kRecoveryStep &&
                       TimerManager::Instance().IsTimerExist(Physical::kRecoveryTimer);
            },
            900000, 100));
    }

    std::unique_ptr<engine::testing::Driver> driver_;
    engine::ScriptedRng rng_;
};

TEST_F(ComicRoadInHubTest, TheWholeRoadOfOneComic) {
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    // The level in force is marked from the start: leisure for a new game.
    const auto tint = [&](const char* button) {
        return At(std::string("ControlBar/") + button)->GetComponent<engine::Image>()->color;
    };
    EXPECT_EQ(tint("LeisureButton"), SelectEffortLevel::kHighlight);
    EXPECT_EQ(tint("AssiduousButton"), engine::Color::White());
    EXPECT_EQ(ClockLabel(), "开始");

    // A start without the picks is told what is missing.
    ASSERT_TRUE(driver_->type("NameInput", "星海漫游"));
    ASSERT_TRUE(driver_->click("StartButton"));
    EXPECT_TRUE(driver_->shown("NewComicForm"));
    EXPECT_TRUE(Toasted(std::string(IsValue_Activation::kMissingPicks) + "类型、题材、表现形式、篇幅、封面"))
        << (Toasts().empty() ? "no toast" : Toasts().back());
    Shot("01_missing_picks");
    ASSERT_NO_FATAL_FAILURE(FillForm());
    ASSERT_NO_FATAL_FAILURE(ToSerial());
    EXPECT_EQ(ClockLabel(), "暂停");

    // The platform's offer rings the phone and shakes it until silenced.
    ASSERT_TRUE(RunUntil([&] { return OfferRows() > 0; }, 900000));
    engine::Node* phone = At("ProductionArea/Production/ComicPanel/Buttons/PhoneButton");
    ASSERT_NE(phone, nullptr);
    auto* ring = phone->GetComponent<engine::AudioSource>();
    auto* shake = phone->GetComponent<engine::Animator>();
    ASSERT_TRUE(ring->clip);
    EXPECT_GT(ring->clip->length(), 0.5);
    EXPECT_TRUE(ring->isPlaying());
    EXPECT_EQ(shake->currentClip(), "ring");
    const auto* frameBefore = phone->GetComponent<engine::Image>()->sprite.get();
    driver_->advance(100);
    EXPECT_NE(phone->GetComponent<engine::Image>()->sprite.get(), frameBefore);
    Shot("02_phone_ringing");
    driver_->advance(5000);
    EXPECT_TRUE(ring->isPlaying());  // it rings on until the player answers
    ASSERT_TRUE(driver_->click("PhoneButton"));
    ASSERT_TRUE(driver_->click("SilenceButton"));
    EXPECT_FALSE(ring->isPlaying());
    EXPECT_EQ(shake->currentClip(), "idle");

    // No house contract yet: the physical audit is refused with a word.
    ASSERT_TRUE(driver_->click("PhysicalAuditButton"));
    EXPECT_FALSE(driver_->shown("Review"));
    EXPECT_TRUE(Toasted(Render_Audit_Region::kNoHouseContract));
    Shot("03_no_house_contract");

    ASSERT_TRUE(driver_->click("PhoneButton"));
    ASSERT_TRUE(driver_->click("消息"));
    ASSERT_TRUE(driver_->click("DetailsButton"));
    ASSERT_TRUE(driver_->click("SignButton"));
    ASSERT_TRUE(Comic().agency.isE_bookAgency);
    ASSERT_TRUE(driver_->click("CloseButton"));

    // The house's offer at the second volume, signed; volume 2 audited and queued once.
    ASSERT_NO_FATAL_FAILURE(ViewNextOffer());
    ASSERT_EQ(Comic().vol, 2);
    ASSERT_TRUE(driver_->click("DivideButton"));
    ASSERT_TRUE(Comic().agency.isSigningPhysicalBookAgency);
    ASSERT_NO_FATAL_FAILURE(AuditVolume());
    ASSERT_EQ(Ratings().size(), 1u);
    ASSERT_EQ(Queued(), 1u);

    // The same volume again, three times: nothing changes but a word.
    const float money = Money();
    const std::vector<float> ratings = Ratings();
    const std::string already = "第2" + std::string(Render_Audit_Region::kAlreadyRated);
    for (int press = 0; press < 3; ++press) {
        ASSERT_TRUE(driver_->click("PhoneButton"));
        ASSERT_TRUE(driver_->click("PhysicalAuditButton"));
        EXPECT_FALSE(driver_->shown("Review"));
        EXPECT_TRUE(Toasted(already)) << press;
        if (press == 0) Shot("04_volume_already_rated");
        driver_->advance(1000);
    }
    driver_->advance(11000);  // an audit would have rated by now
    EXPECT_FALSE(driver_->shown("Rating"));
    EXPECT_EQ(Ratings(), ratings);
    EXPECT_EQ(Queued(), 1u);
    EXPECT_FLOAT_EQ(Money(), money);

    // The last entry's sale ends: its payout message is on screen with the money.
    ASSERT_TRUE(RunUntil([&] { return Queued() == 0; }, 60000, 50));
    EXPECT_GT(Money(), money);
    ASSERT_TRUE(Tooltip()->activeInHierarchy());
    EXPECT_EQ(game::shell::ScreenText::First(Tooltip())->text(), kPaidVol2);
    Shot("05_payout_message");
    driver_->advance(4000);
    EXPECT_TRUE(Tooltip()->activeInHierarchy());
    driver_->advance(1500);
    EXPECT_FALSE(Tooltip()->activeInHierarchy());
    EXPECT_FALSE(driver_->shown("SalesChart"));
    const float paid = Money();

    // 实体书销量 with nothing on sale: the last sale's bars, no stale message,
    // until the player closes it.
    ASSERT_TRUE(driver_->click("PhoneButton"));
    ASSERT_TRUE(driver_->click("SalesButton"));
    ASSERT_TRUE(driver_->shown("SalesChart"));
    auto* bars = At("SalesArea/SalesChart")->GetComponent<engine::BarChart>();
    const double firstDay = bars->Value(0, 0);
    EXPECT_GT(firstDay, 0);
    driver_->advance(3000);  // ten in-game hours
    EXPECT_TRUE(driver_->shown("SalesChart"));
    EXPECT_FALSE(Tooltip()->activeInHierarchy());
    EXPECT_DOUBLE_EQ(bars->Value(0, 0), firstDay);
    EXPECT_FLOAT_EQ(Money(), paid);
    Shot("06_last_sale_reopened");
    ASSERT_NO_FATAL_FAILURE(Press("SalesArea/SalesChart/Header/CloseButton"));
    EXPECT_FALSE(driver_->shown("SalesChart"));

    // The platform's offer comes again at chapter 15 and is viewed: the house
    // contract still sells the next volume.
    ASSERT_NO_FATAL_FAILURE(ViewNextOffer());
    EXPECT_EQ(Comic().vol, 2);
    EXPECT_EQ(Comic().comicStart, ComicStart::Shelves);
    ASSERT_TRUE(driver_->click("CloseButton"));
    ASSERT_TRUE(RunUntil([&] { return Comic().vol == 3; }, 900000));
    ASSERT_NO_FATAL_FAILURE(AuditVolume());
    ASSERT_EQ(Ratings().size(), 2u);
    ASSERT_EQ(Queued(), 1u);
    ASSERT_TRUE(RunUntil([&] { return Queued() == 0; }, 60000, 50));
    EXPECT_GT(Money(), paid);
    ASSERT_TRUE(Tooltip()->activeInHierarchy());
    EXPECT_EQ(game::shell::ScreenText::First(Tooltip())->text(), kPaidVol3);
    // Dismissed by the player, it goes at once and takes the ended chart with it.
    ASSERT_NO_FATAL_FAILURE(Press("SalesArea/SalesChart/Tooltip/OkButton"));
    EXPECT_FALSE(Tooltip()->activeInHierarchy());
    driver_->frame();
    EXPECT_FALSE(driver_->shown("SalesChart"));

    // The score mark follows the score: off once it drifts under 50, on again above.
    engine::Node* scoreMark = At("ProductionArea/Production/ComicPanel/Conditions/Condition1/ScoreMark");
    engine::Node* houseMark = At("ProductionArea/Production/ComicPanel/Conditions/Condition0/PhysicalMark");
    const double high = E_BookScore::maxScoreUpperLimit, low = E_BookScore::minScoreUpperLimit;
    E_BookScore::maxScoreUpperLimit = 45;
    E_BookScore::minScoreUpperLimit = 33;
    ASSERT_TRUE(RunUntil([&] { return Comic().e_Book.score < 50; }, 20000));
    driver_->frame();
    EXPECT_FALSE(scoreMark->activeSelf());
    EXPECT_TRUE(houseMark->activeSelf());  // a signed contract stays marked
    ASSERT_TRUE(driver_->click("EndButton"));
    EXPECT_TRUE(TimerManager::Instance().AllTimersStarted());
    Shot("07_score_mark_off");
    ASSERT_TRUE(driver_->click("CloseButton"));
    E_BookScore::maxScoreUpperLimit = high > 55 ? high : 62;
    E_BookScore::minScoreUpperLimit = low > 51 ? low : 55;
    ASSERT_TRUE(RunUntil([&] { return Comic().e_Book.score > 50; }, 20000));
    EXPECT_TRUE(scoreMark->activeSelf());

    // The end stops every timer: the clock button says so, and settles to it.
    ASSERT_TRUE(driver_->click("EndButton"));
    ASSERT_TRUE(driver_->shown("Summary"));
    EXPECT_FALSE(TimerManager::Instance().AllTimersStarted());
    EXPECT_EQ(ClockLabel(), "开始");
    ASSERT_TRUE(driver_->click("NextButton"));
    ASSERT_TRUE(driver_->click("NextButton"));
    ASSERT_TRUE(driver_->click("SettleButton"));
    EXPECT_TRUE(driver_->shown("NewComicForm"));
    EXPECT_EQ(ClockLabel(), "开始");
    Shot("08_after_settlement");
    // One press does what the label says.
    ASSERT_TRUE(driver_->click("ClockButton"));
    EXPECT_TRUE(TimerManager::Instance().AllTimersStarted());
    EXPECT_EQ(ClockLabel(), "暂停");
    ASSERT_TRUE(driver_->click("ClockButton"));
    EXPECT_FALSE(TimerManager::Instance().AllTimersStarted());
    EXPECT_EQ(ClockLabel(), "开始");
}

TEST_F(ComicRoadInHubTest, TheSwitchPressedTwiceInAForcedRestLetsTheSerialGoOn) {
    ASSERT_NO_FATAL_FAILURE(ToForcedRest());
    const int chapters = Comic().vol * 100 + Comic().word;
    ASSERT_TRUE(driver_->click("StaminaToggle"));  // to rest
    ASSERT_TRUE(driver_->click("StaminaToggle"));  // back to work: the serial works on at once
    EXPECT_TRUE(RunUntil([&] { return Comic().vol * 100 + Comic().word > chapters + 1; }, 300000));
    Shot("09_serial_after_switch");
}

TEST_F(ComicRoadInHubTest, BackToWorkWhileTheClockStandsWaitsForTheClock) {
    ASSERT_NO_FATAL_FAILURE(ToForcedRest());
    ASSERT_TRUE(driver_->click("ClockButton"));
    ASSERT_FALSE(TimerManager::Instance().AllTimersStarted());
    const float progress = Comic().Progress;
    const int word = Comic().word;
    ASSERT_TRUE(driver_->click("StaminaToggle"));
    ASSERT_TRUE(driver_->click("StaminaToggle"));
    driver_->advance(20000);
    EXPECT_FLOAT_EQ(Comic().Progress, progress);
    EXPECT_EQ(Comic().word, word);
    ASSERT_TRUE(driver_->click("ClockButton"));
    EXPECT_TRUE(RunUntil([&] { return Comic().word != word; }, 300000));
}

TEST_F(ComicRoadInHubTest, TheClockButtonFollowsEveryScreenThatStartsOrStopsTheTimers) {
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    EXPECT_EQ(ClockLabel(), "开始");
    ASSERT_NO_FATAL_FAILURE(FillForm());
    ASSERT_TRUE(driver_->click("StartButton"));
    ASSERT_TRUE(driver_->click("ClockButton"));
    EXPECT_EQ(ClockLabel(), "暂停");

    // The abandon prompt stops everything; cancelled, one press runs again.
    ASSERT_TRUE(driver_->click("AbandonButton"));
    EXPECT_FALSE(TimerManager::Instance().AllTimersStarted());
    EXPECT_EQ(ClockLabel(), "开始");
    ASSERT_TRUE(driver_->click("取消"));
    EXPECT_EQ(ClockLabel(), "开始");
    ASSERT_TRUE(driver_->click("ClockButton"));
    EXPECT_TRUE(TimerManager::Instance().AllTimersStarted());
    EXPECT_EQ(ClockLabel(), "暂停");

    // Paused at the knowledge panel, the audit starts the clock again.
    ASSERT_TRUE(RunUntil([&] { return driver_->shown("KnowledgeInput"); }, 120000));
    ASSERT_TRUE(driver_->click("ClockButton"));
    EXPECT_EQ(ClockLabel(), "开始");
    ASSERT_TRUE(driver_->click("Option1"));
    ASSERT_TRUE(driver_->click("ConfirmButton"));
    ASSERT_TRUE(driver_->click("平台0"));
    ASSERT_TRUE(driver_->click("SubmitButton"));
    EXPECT_TRUE(TimerManager::Instance().AllTimersStarted());
    EXPECT_EQ(ClockLabel(), "暂停");

    // The abandon confirmed leaves the clock stopped, and the label with it.
    ASSERT_TRUE(driver_->click("AbandonButton"));
    ASSERT_TRUE(driver_->click("确定"));
    EXPECT_FALSE(TimerManager::Instance().AllTimersStarted());
    EXPECT_EQ(ClockLabel(), "开始");
}

// A comic that ends, settled or abandoned, takes its offers off the phone: no
// row, no ring, no shake, no red dot; the next comic starts on a quiet phone.
TEST_F(ComicRoadInHubTest, AnEndedComicLeavesAQuietPhone) {
    struct Phone {
        std::size_t rows;
        bool ringing, shaking, dot;
    };
    const auto phone = [&] {
        engine::Node* button = At("ProductionArea/Production/ComicPanel/Buttons/PhoneButton");
        engine::Node* dot = button ? button->FindPath("RedDot") : nullptr;
        return Phone{OfferRows(), button && button->GetComponent<engine::AudioSource>()->isPlaying(),
                     button && button->GetComponent<engine::Animator>()->GetBool("play"), dot && dot->activeSelf()};
    };
    const auto expectQuiet = [&](const char* when) {
        const Phone p = phone();
        EXPECT_EQ(p.rows, 0u) << when;
        EXPECT_FALSE(p.ringing) << when;
        EXPECT_FALSE(p.shaking) << when;
        EXPECT_FALSE(p.dot) << when;
    };
    const struct {
        const char* how;
        std::function<void()> end;
    } endings[] = {
        {"弃坑",
         [&] {
             ASSERT_TRUE(driver_->click("AbandonButton"));
             ASSERT_TRUE(driver_->click("确定"));
         }},
        {"结算",
         [&] {
             Comic().agency.isE_bookAgency = true;
             Comic().agency.isSigningPhysicalBookAgency = true;
             E_BookScore::maxScoreUpperLimit = 62;
             E_BookScore::minScoreUpperLimit = 55;
             ASSERT_TRUE(RunUntil([&] { return Comic().e_Book.score > 50; }, 20000));
             ASSERT_TRUE(driver_->click("EndButton"));
             ASSERT_TRUE(driver_->shown("Summary"));
             ASSERT_TRUE(driver_->click("NextButton"));
             ASSERT_TRUE(driver_->click("NextButton"));
             ASSERT_TRUE(driver_->click("SettleButton"));
         }},
    };
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.how);
        Assets::Script::World::World_Data::Instance().knowledge->Value(1000);  // each comic invests
        ASSERT_NO_FATAL_FAILURE(FillForm());
        ASSERT_NO_FATAL_FAILURE(ToSerial());
        ASSERT_TRUE(RunUntil([&] { return OfferRows() > 0; }, 900000));
        const Phone calling = phone();
        ASSERT_TRUE(calling.ringing && calling.shaking && calling.dot) << "the offer waits, unanswered";
        ASSERT_NO_FATAL_FAILURE(ending.end());
        ASSERT_TRUE(driver_->shown("NewComicForm"));
        driver_->frame();
        expectQuiet("after the end");
        Shot(std::string("10_phone_after_") + ending.how);

        // The next comic's outline runs on a quiet phone.
        ASSERT_NO_FATAL_FAILURE(FillForm());
        ASSERT_TRUE(driver_->click("StartButton"));
        ASSERT_TRUE(driver_->shown("ComicPanel"));
        expectQuiet("at the next start");
        if (!TimerManager::Instance().AllTimersStarted()) ASSERT_TRUE(driver_->click("ClockButton"));
        driver_->advance(3000);
        expectQuiet("in the next outline");
        ASSERT_TRUE(driver_->click("AbandonButton"));
        ASSERT_TRUE(driver_->click("确定"));
        E_BookScore::maxScoreUpperLimit = 0;
        E_BookScore::minScoreUpperLimit = 0;
    }
}

TEST_F(ComicRoadInHubTest, ANewHubShowsTheClockAsTheTimersStand) {
    // A game left running before this one was started.
    TimerManager::Instance().StartAllTimers();
    ASSERT_TRUE(driver_->load("GameMain"));
    EXPECT_EQ(ClockLabel(), "暂停");
    ASSERT_TRUE(driver_->click("ClockButton"));
    EXPECT_FALSE(TimerManager::Instance().AllTimersStarted());
    EXPECT_EQ(ClockLabel(), "开始");
}

}  // namespace
