/*
 * Drives the game's screens through the test driver and compares what they show with the state
 * held in the singletons (`ComicData`, `EntityBooksData`, `GamerData`, `World_Data`,
 * `TimerManager`). The fixture builds a fresh driver, resets the shared statics, loads the data
 * tables, starts a new game and only then loads a small hub layout from the fixtures folder. Its
 * one test is a single chain in which each stage starts from the state the last one left, so steps
 * can't be reordered or taken out alone. A second, separate test loads the `GameMain` layout
 * instead and checks through the log and the node tree that the same screens are mounted there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "FreshForm.h"
#include "RoadSteps.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Animator.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LoadData.h"
#include "game/production/ContractOfferBoard.h"
#include "game/production/PlatformAuditStarter.h"
#include "game/production/RenderComicPanellization.h"
#include "game/production/RenderSystem.h"
#include "game/production/Render_Audit_Region.h"
#include "game/rules/E_BookScore.h"
#include "game/rules/KnowledgePointManager.h"
#include "game/rules/SettlementRewardSystem.h"
#include "game/shell/ScreenRandom.h"
#include "game/shell/ScreenText.h"
#include "game/state/ComicData.h"
#include "game/state/EntityBooksData.h"
#include "game/state/GamerData.h"
#include "game/state/JsonData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"
#include "game/time/GameTimers.h"
#include "game/time/TimerManager.h"
#include "tests/support/NewGameState.h"
#include "tests/support/Shots.h"

namespace {

using Assets::Script::EntityBooksSystem::EntityBooksData;

// Gives nullopt when the file can't be opened, so a missing fixture is told apart from an empty
// one. Binary mode keeps the bytes as they are on disk on every platform.
std::optional<std::string> ReadFixture(const std::string& name) {
    std::ifstream in(std::string(CC_FIXTURES_DIR) + "/scenes/" + name + ".json", std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The whole road of one comic through the hub's production screens, on the
// manual clock, with every draw scripted (an empty script draws the low end).
class RoadOfOneComicTest : public ::testing::Test {
protected:
    // Much of the state here lives in statics and singletons that outlast a test, so it is set
    // again each time. The scene comes last because its screens start up on the tables and the new
    // game. A fatal failure in here makes gtest skip the test body but still run `TearDown`.
    void SetUp() override {
        driver_ = std::make_unique<engine::testing::Driver>();
        // Only the path `scenes/RoadHub` is served from the fixtures folder; other paths are still
        // read from the game's resources, so the test layout stands beside the real ones.
        engine::SceneManager::SetLayoutReader([](const std::string& path) -> std::optional<std::string> {
            if (path == "scenes/RoadHub") return ReadFixture("RoadHub");
            return engine::Resources::Instance().ReadText(path);
        });
        game::shell::ScreenRandom::Use(&rng_);
        // These three are process-wide values. Left as they were, an investment or a score window
        // from an earlier test would carry over into this comic.
        KnowledgePointManager::PersistentKnowledgePointInput = 0;
        E_BookScore::maxScoreUpperLimit = 0;
        E_BookScore::minScoreUpperLimit = 0;
        LoadData loader;
        loader.Run();
        NewGame();
        ASSERT_TRUE(driver_->load("RoadHub"));
    }
    // The timers stop first, so none is running while the driver goes down with its scene. Names
    // are unregistered only where they exist, since a test may end at a stage where some were
    // never made or are already gone.
    void TearDown() override {
        auto& timers = TimerManager::Instance();
        timers.StopAllTimers();
        driver_.reset();
        for (const char* name : game::time::kAllTimers)
            if (timers.IsTimerExist(name)) timers.UnregisterTimer(name);
        // `rng_` is a member of the fixture and dies with it, so the shared pointer to it is
        // withdrawn here; otherwise the next draw would go through a dangling pointer.
        game::shell::ScreenRandom::Use(nullptr);
        // The queue belongs to a singleton. A test that stops in the middle of a sale would
        // otherwise leave its comic queued for the next test.
        EntityBooksData::Instance().waitingSale.clear();
    }
    static void NewGame() { testsupport::StartNewGame(80, 100, "阿青", 2000); }
    static ComicType& Comic() { return *ComicData::Instance().currentComic; }
    static float Money() { return Assets::Script::World::World_Data::Instance().Money->Value(); }

    void Shot(const std::string& name) { testsupport::ShotInTemp(*driver_, "road_shots", name); }
    // `done` is polled between steps of `stepMs`, so a state shorter than one step can be jumped
    // over. The sales checks pass 50 instead of the default 300 because they wait for one exact
    // hour.
    bool RunUntil(const std::function<bool()>& done, int64_t limitMs, int64_t stepMs = 300) {
        return roadsteps::RunUntil(*driver_, done, limitMs, stepMs);
    }
    std::size_t OfferRows() { return roadsteps::OfferRows(*driver_); }
    // The phone's red dot, ring and shake: on while an offer waits, off once none does.
    void ExpectPhoneCalling(bool calling) {
        // Silence is the only thing asked of the ring, and only if the phone has an audio source.
        // A calling phone is judged by its dot and by the animator's `play` flag.
        engine::Node* phone = driver_->find("PhoneButton");
        ASSERT_NE(phone, nullptr);
        EXPECT_EQ(driver_->shown("RedDot"), calling);
        auto* shake = phone->GetComponent<engine::Animator>();
        ASSERT_NE(shake, nullptr);
        EXPECT_EQ(shake->GetBool("play"), calling);
        auto* ring = phone->GetComponent<engine::AudioSource>();
        if (!calling && ring) {
            EXPECT_FALSE(ring->isPlaying());
        }
    }
    // Searches from the parent of `Canvas`, so a path has to begin with `Canvas/` itself, as in
    // `Canvas/AuditArea/Audit`. Without a canvas the result is null.
    engine::Node* Path(const std::string& path) { return driver_->find("Canvas") ? Root()->FindPath(path) : nullptr; }
    engine::Node* Root() {
        engine::Node* canvas = driver_->find("Canvas");
        return canvas ? canvas->parent() : nullptr;
    }

    std::unique_ptr<engine::testing::Driver> driver_;
    // Lent to `ScreenRandom` by address from `SetUp` to `TearDown`. Its script stays empty, which
    // is why later checks can expect index 0 of a table for a drawn name.
    engine::ScriptedRng rng_;
};

TEST_F(RoadOfOneComicTest, FromTheFormToTheSettlement) {
    // A new comic: the first type, theme and manifestation, a medium scale.
    ASSERT_NO_FATAL_FAILURE(roadsteps::FillForm(*driver_, "星海漫游"));
    ASSERT_TRUE(driver_->click("StartButton"));
    ASSERT_EQ(Comic().scalePairing.costMultiplier, 20);
    // The comic's progress needs the clock running; without this press the wait for the knowledge
    // panel would run into its limit.
    ASSERT_TRUE(driver_->click("ClockButton"));

    // The outline, then the knowledge investment.
    ASSERT_TRUE(RunUntil([&] { return driver_->shown("KnowledgeInput"); }, 120000));
    ASSERT_NO_FATAL_FAILURE(roadsteps::InvestAndSubmit(*driver_));

    // The audit: ten steps of a second, then the rating panel.
    ASSERT_TRUE(driver_->shown("Review"));
    // 4500 ms falls between the fourth and fifth of the ten one-second steps, so the audit is
    // surely still running. The 6000 ms that follow make 10500 in all, half a second past the last
    // step.
    driver_->advance(4500);
    Shot("01_audit");
    auto* audit = Path("Canvas/AuditArea/Audit")->GetComponent<Render_Audit_Region>();
    EXPECT_TRUE(audit->running());
    driver_->advance(6000);
    EXPECT_FALSE(audit->running());
    EXPECT_EQ(audit->steps(), 10);
    EXPECT_FALSE(driver_->shown("Review"));
    ASSERT_TRUE(driver_->shown("Rating"));
    Shot("02_rating");
    // The auditor is drawn at random, and the low end of the draw is the first entry of the table.
    EXPECT_EQ(driver_->text("Media"), JsonData::Instance().Auditors[0].name);

    // Continue: the serial starts and the production panel is back.
    ASSERT_TRUE(driver_->click("ContinueButton"));
    EXPECT_FALSE(driver_->shown("Rating"));
    EXPECT_FALSE(driver_->shown("ComicProcess"));
    EXPECT_TRUE(driver_->shown("ComicPanel"));
    EXPECT_TRUE(TimerManager::Instance().IsTimerExist("ComicData"));
    // Kept as a baseline from before any contract; the fans are compared with it once the second
    // volume has begun.
    const int fans0 = Assets::Script::GamerData::Instance().Game.Fans;

    // Chapter 15 brings the platform's offer to the phone.
    ASSERT_TRUE(RunUntil([&] { return OfferRows() > 0; }, 600000));
    // An exact chapter can be expected because the wait ends at the first poll that sees an offer
    // row.
    EXPECT_EQ(Comic().word, 15);
    EXPECT_EQ(OfferRows(), 1u);
    ASSERT_NO_FATAL_FAILURE(ExpectPhoneCalling(true));
    EXPECT_GT(Comic().e_Book.numberViewers, 0);
    EXPECT_EQ(Comic().e_Book.numberSubscribers, 0);  // no e-book contract yet
    ASSERT_TRUE(driver_->click("PhoneButton"));
    Shot("03_phone_offer");
    ASSERT_TRUE(driver_->click("消息"));
    EXPECT_TRUE(driver_->shown("签约邀请"));
    EXPECT_EQ(driver_->text("Title"), "签约邀请");
    ASSERT_TRUE(driver_->click("DetailsButton"));
    // Opening the details has set the comic's stage, and the panel shows one group to match:
    // `Shelves` goes with the platform's group, and `Sale`, further down, with the publishing
    // house's.
    EXPECT_EQ(Comic().comicStart, ComicStart::Shelves);
    EXPECT_TRUE(driver_->shown("TerraceGroup"));
    EXPECT_FALSE(driver_->shown("HouseGroup"));
    EXPECT_NE(driver_->text("Detail").find("本协议为平台与漫画家之间"), std::string::npos);
    Shot("04_contract_platform");
    ASSERT_TRUE(driver_->click("SignButton"));
    driver_->frame();
    EXPECT_TRUE(Comic().agency.isE_bookAgency);
    EXPECT_EQ(OfferRows(), 0u);
    ASSERT_NO_FATAL_FAILURE(ExpectPhoneCalling(false));
    EXPECT_FALSE(driver_->shown("签约邀请"));
    ASSERT_TRUE(driver_->click("CloseButton"));
    EXPECT_FALSE(driver_->shown("PhoneArea"));

    // The second volume's first chapter brings the publishing house's offer.
    ASSERT_TRUE(RunUntil([&] { return OfferRows() > 0; }, 600000));
    EXPECT_EQ(Comic().vol, 2);
    EXPECT_EQ(Comic().word, 1);
    // Subscribers were still 0 when the first offer came. They can grow only now that the e-book
    // contract is signed.
    EXPECT_GT(Comic().e_Book.numberSubscribers, 0);
    EXPECT_GT(Assets::Script::GamerData::Instance().Game.Fans, fans0);
    ASSERT_TRUE(driver_->click("PhoneButton"));
    ASSERT_TRUE(driver_->click("消息"));
    ASSERT_TRUE(driver_->click("DetailsButton"));
    EXPECT_EQ(Comic().comicStart, ComicStart::Sale);
    EXPECT_TRUE(driver_->shown("HouseGroup"));
    EXPECT_FALSE(driver_->shown("TerraceGroup"));
    Shot("05_contract_house");
    ASSERT_TRUE(driver_->click("DivideButton"));
    driver_->frame();
    EXPECT_TRUE(Comic().agency.isSigningPhysicalBookAgency);
    EXPECT_GT(Comic().signingPhysicalComicBook.bookDivideInto, 0);
    EXPECT_EQ(OfferRows(), 0u);
    ASSERT_NO_FATAL_FAILURE(ExpectPhoneCalling(false));

    // The second volume goes to its physical audit, is rated and queued.
    ASSERT_TRUE(driver_->click("PhysicalAuditButton"));
    EXPECT_FALSE(driver_->shown("PhoneArea"));
    EXPECT_TRUE(driver_->shown("Review"));
    driver_->advance(10500);
    ASSERT_TRUE(driver_->shown("Rating"));
    // One volume has been audited, so there is one score. The queue entry is compared with the
    // current comic by identity: the sale has to write its results on this very object, not on a
    // copy.
    ASSERT_EQ(Comic().signingPhysicalComicBook.scores.size(), 1u);
    ASSERT_EQ(EntityBooksData::Instance().waitingSale.size(), 1u);
    EXPECT_EQ(EntityBooksData::Instance().waitingSale[0], ComicData::Instance().currentComic);
    EXPECT_EQ(driver_->text("Media"), JsonData::Instance().ComicMedias[0].name);
    Shot("06_rating_volume");
    ASSERT_TRUE(driver_->click("ContinueButton"));
    ASSERT_TRUE(driver_->shown("SalesChart"));

    // The chart sells the volume hour by hour over the four days of a medium comic.
    auto* chart = driver_->find("SalesChart")->GetComponent<RenderSystem>();
    auto* bars = driver_->find("SalesChart")->GetComponent<engine::BarChart>();
    // Series 0 holds the sales and series 1 the score. On a shared scale, large sales would
    // flatten a score that stays within 100.
    EXPECT_TRUE(bars->OnSecondAxis(1));  // the score keeps a scale of its own beside the sales
    // A reference to the live singleton: later reads through `books` see the values of that
    // moment. Figures needed after a change must be copied first, as `rating` and `sold` are.
    const auto& books = EntityBooksData::Instance();
    const float rating = Comic().signingPhysicalComicBook.scores[0];
    ASSERT_TRUE(RunUntil([&] { return chart->hour() == 1; }, 2000, 50));
    EXPECT_EQ(chart->day(), 0);
    EXPECT_FLOAT_EQ(books.scoreDatas[0], rating);
    // The same bar changes its meaning: during day 0 it holds the hourly part at index 0, and once
    // day 1 begins it holds the whole day's total, `saleDatas[0]`.
    EXPECT_DOUBLE_EQ(bars->Value(0, 0), chart->hourlyParts()[0]);
    ASSERT_TRUE(RunUntil([&] { return chart->day() == 1; }, 10000, 50));
    EXPECT_EQ(chart->hour(), 0);
    EXPECT_DOUBLE_EQ(bars->Value(0, 0), books.saleDatas[0]);
    EXPECT_GT(books.saleDatas[0], 0);
    // The tolerance of 0.05 is the most that rounding to one decimal can move a value.
    EXPECT_NEAR(bars->Value(1, 0), rating, 0.05);
    EXPECT_LE(bars->AxisMaxFor(1), 100);
    EXPECT_GE(bars->AxisMaxFor(0), books.saleDatas[0]);
    Shot("07_sales_day1");
    // Days and hours count from 0, so day 3, hour 23 is the last hour of the four-day sale. The
    // total must be summed here, because the payout sets the `saleDatas` entries back to 0.
    ASSERT_TRUE(RunUntil([&] { return chart->day() == 3 && chart->hour() == 23; }, 40000, 50));
    Shot("08_sales_day4");
    const int sold = books.saleDatas[0] + books.saleDatas[1] + books.saleDatas[2] + books.saleDatas[3];
    const float moneyBefore = Money();
    ASSERT_TRUE(RunUntil([&] { return books.waitingSale.empty(); }, 2000, 50));
    // The payout's message is on screen with the money; the ended chart
    // closes with it.
    EXPECT_TRUE(driver_->find("SalesChart")->FindPath("Tooltip")->activeInHierarchy());
    ASSERT_TRUE(RunUntil([&] { return !driver_->shown("SalesChart"); }, 6000, 50));
    const auto& terms = Comic().signingPhysicalComicBook;
    EXPECT_FLOAT_EQ(terms.bookSalesValue, static_cast<float>(sold));
    // Payout is price times copies times the author's share. With a price of 10, 200 copies and a
    // share of 0.1, the money would grow by 200.
    EXPECT_FLOAT_EQ(Money() - moneyBefore, terms.bookPrice * static_cast<float>(sold) * terms.bookDivideInto);
    EXPECT_GT(Money(), moneyBefore);
    // The chart is hidden by now, so the message is read from its node rather than looked for on
    // screen.
    EXPECT_EQ(game::shell::ScreenText::First(driver_->find("SalesChart")->FindPath("Tooltip"))->text(),
              "主人，漫画第2卷销售结束了，开始结算你的资金了");
    EXPECT_TRUE(books.waitingSale.empty());
    EXPECT_FALSE(chart->watching());
    for (int d = 0; d < 5; ++d) EXPECT_EQ(books.saleDatas[static_cast<std::size_t>(d)], 0);
    // Later hours pay nothing more.
    const float paid = Money();
    driver_->advance(3000);
    EXPECT_FLOAT_EQ(Money(), paid);

    // The end: all three conditions hold, every timer stops and the summary shows.
    ASSERT_GT(Comic().e_Book.score, 50);
    ASSERT_TRUE(driver_->click("EndButton"));
    EXPECT_FALSE(TimerManager::Instance().AllTimersStarted());
    ASSERT_TRUE(driver_->shown("Summary"));
    EXPECT_EQ(driver_->text("Name"), "星海漫游");
    // Settling puts an empty comic in place of the current one, after which `Comic()` means the
    // new one. The finished comic and its figures are therefore taken now.
    const auto settled = ComicData::Instance().currentComic;
    const int subscribers = Comic().e_Book.numberSubscribers;
    const int viewers = Comic().e_Book.numberViewers;
    const float score = Comic().e_Book.score;
    Shot("09_summary");

    // The e-book settlement counts up; the reward screen pays on settling.
    ASSERT_TRUE(driver_->click("NextButton"));
    ASSERT_TRUE(driver_->shown("EBook"));
    driver_->advance(2500);
    // The platform keeps its brokerage and the author gets the rest, one unit of money per
    // subscriber: a brokerage of 0.3 and 1000 subscribers give 700. The 2500 ms before this let
    // the counting animation reach its final number.
    const float profit = (1.0f - Comic().e_Book.terrace.Brokerage) * static_cast<float>(subscribers);
    EXPECT_EQ(driver_->text("Profit"), engine::NumberText::Float(profit));
    EXPECT_EQ(driver_->text("Share"), engine::NumberText::Float(Comic().e_Book.terrace.Brokerage));
    Shot("10_ebook");
    ASSERT_TRUE(driver_->click("NextButton"));
    ASSERT_TRUE(driver_->shown("Reward"));
    driver_->advance(2500);
    Shot("11_reward");
    // The expected rewards come from the game's own rule class. This checks that the screen and
    // the payment agree with those rules, not that the formulas themselves are right.
    SettlementRewardSystem rules;
    const int fans = rules.CalculateRewardFans(score, viewers);
    const int points = rules.CalculateRewardPoints(score);
    EXPECT_EQ(driver_->text("Fans"), engine::NumberText::Float(static_cast<float>(fans)));
    // Read after the e-book screen has shown its profit, so finding the profit added later proves
    // that the settle button pays it, not the screen.
    const float money = Money();
    const float knowledge = Assets::Script::World::World_Data::Instance().knowledge->Value();
    const int fansBefore = Assets::Script::GamerData::Instance().Game.Fans;
    ASSERT_TRUE(driver_->click("SettleButton"));
    EXPECT_FLOAT_EQ(Money(), money + profit);
    EXPECT_EQ(Assets::Script::GamerData::Instance().Game.Fans, fansBefore + fans);
    EXPECT_FLOAT_EQ(Assets::Script::World::World_Data::Instance().knowledge->Value(), knowledge + points);
    // The serial's start had registered this timer. It has to be gone, not merely stopped, before
    // another comic begins.
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist("ComicData"));
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist("ComicNumber"));
    ASSERT_EQ(ComicData::Instance().historyComic.size(), 1u);
    // The history must hold the very object that was played, while the current comic is a
    // different one with an empty name.
    EXPECT_EQ(ComicData::Instance().historyComic[0], settled);
    EXPECT_NE(ComicData::Instance().currentComic, settled);
    EXPECT_TRUE(Comic().name.empty());
    EXPECT_TRUE(driver_->shown("NewComicForm"));
    EXPECT_FALSE(driver_->shown("ComicPanel"));
    // The form is a fresh one for the empty comic: nothing of the last one stands.
    freshform::ExpectFreshForm(*driver_);
    Shot("12_after_settlement");

    // A dot left on from before, with no offer waiting, goes with the next comic's start.
    driver_->find("RedDot")->SetActive(true);
    // The shake is set by hand as well as the dot, because the closing check reads both.
    driver_->find("PhoneButton")->GetComponent<engine::Animator>()->SetBool("play", true);
    ASSERT_NO_FATAL_FAILURE(roadsteps::FillForm(*driver_, "归途"));
    ASSERT_TRUE(driver_->click("StartButton"));
    ASSERT_TRUE(driver_->shown("ComicPanel"));
    ASSERT_NO_FATAL_FAILURE(ExpectPhoneCalling(false));
}

// The hub's own layout mounts the road's screens: every part binds, only the
// reader feed is not there yet.
TEST(RoadInTheHubTest, TheRoadsScreensMountInTheHub) {
    // This test uses no fixture, so it makes its own driver, tables and new game, and has to clean
    // up after itself at the end.
    engine::testing::Driver driver;
    LoadData loader;
    loader.Run();
    testsupport::StartNewGame();
    // Must exist before the scene loads, since messages about mounting are written during the
    // load.
    engine::LogCapture log;
    ASSERT_TRUE(driver.load("GameMain"));
    // A part's name in any entry counts as a failure, whatever the entry says, so new log lines
    // that mention these names would break the test. Entries about `ReviewsArea` are skipped
    // before that check.
    for (const auto& e : log.Entries()) {
        if (e.text.find("ReviewsArea") != std::string::npos) continue;
        for (const char* part :
             {"AuditPanel", "RatingPanel", "PhonePanel", "ContractPanel", "SalesChart", "SettlementScreens"})
            EXPECT_EQ(e.text.find(part), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("PartMount"), std::string::npos) << e.text;
    }
    // The phone's message list takes the offers the production panel posts.
    engine::Node* app = driver.find("MessageApp");
    ASSERT_NE(app, nullptr);
    // The board has to sit on the `MessageApp` node itself; `GetComponent` is asked on that node
    // and its result is used directly below.
    ASSERT_NE(app->GetComponent<ContractOfferBoard>(), nullptr);
    Terrace terrace;
    terrace.Name = "星河漫读";
    app->GetComponent<ContractOfferBoard>()->RenderTerraceMessageList(terrace);
    // The phone area is opened by hand, since a row counts as shown only when its parents are
    // active too.
    driver.find("PhoneArea")->SetActive(true);
    driver.frame();
    EXPECT_TRUE(driver.shown("消息"));
    const auto dir = std::filesystem::temp_directory_path() / "road_shots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(driver.screenshot((dir / "13_hub_phone.png").string()));
    // The audit answers the picker of the hub's production panel.
    engine::Node* picker = driver.find("PlatformPanel");
    ASSERT_NE(picker, nullptr);
    // Being on the same node as the picker is what lets this component answer its submission and
    // start the audit.
    EXPECT_NE(picker->GetComponent<PlatformAuditStarter>(), nullptr);
    EXPECT_NE(driver.find("EndComicRegion")->FindPath("SettlementArea/Settlement"), nullptr);
    // The timers belong to a singleton and would outlive this test's driver and scene.
    TimerManager::Instance().StopAllTimers();
}

}  // namespace
