/*
 * Drives the production screens end to end as a player would: fill in a comic's form, run its
 * outline on simulated time, invest knowledge points, submit to a platform. The tests click and
 * type through a Driver, then check both what the screen shows and what the shared game state
 * holds. That state lives in singletons that outlast a test, so the fixture builds a new game
 * before each test and takes its timers down afterwards. The layout reader must be in place before
 * a scene loads, and the data tables must be read before a new game starts. The last test has no
 * fixture; it loads the hub scene instead and does its own set-up and cleanup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FreshForm.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/res/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeQuery.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/LoadData.h"
#include "game/production/ContractOfferBoard.h"
#include "game/production/RenderComicPanellization.h"
#include "game/rules/KnowledgePointManager.h"
#include "game/shell/ScreenRandom.h"
#include "game/state/ComicData.h"
#include "game/state/GamerData.h"
#include "game/state/JsonData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"
#include "game/time/GameTimers.h"
#include "game/time/TimerManager.h"
#include "tests/support/NewGameState.h"
#include "tests/support/Shots.h"

// The phone's message list for the test scene: remembers the offers.
class ProductionTestBoard : public engine::Component, public ContractOfferBoard {
public:
    void RenderTerraceMessageList(const Terrace& terrace) override { posts.push_back(terrace.Name); }
    void RenderPublishingHouseMessageList(const Assets::Script::Publishing_house::PublishingHouseType& h) override {
        posts.push_back(h.name);
    }
    // Terrace and publishing house names share this one list, in the order they were rendered;
    // nothing here clears it.
    std::vector<std::string> posts;
};
ENGINE_REGISTER_COMPONENT(ProductionTestBoard)

namespace {

using Assets::Script::CharacterStatus;
using Assets::Script::RoleWorkStatus;

// Gives nullopt when the file can't be opened, but an empty string for an empty file. Binary mode
// keeps the bytes as they are on disk.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The road of one comic through the production screens of the test hub.
class ProductionRoadTest : public ::testing::Test {
protected:
    // An ASSERT that fails in here keeps the test body from running, while TearDown still runs.
    void SetUp() override {
        driver_ = std::make_unique<engine::testing::Driver>();
        // Only the test scene comes from the fixtures directory; every other path, such as a part
        // that the scene includes, still goes through the ordinary resources.
        engine::SceneManager::SetLayoutReader([](const std::string& path) -> std::optional<std::string> {
            if (path == "scenes/ProductionTest")
                return ReadFile(std::string(CC_FIXTURES_DIR) + "/scenes/ProductionTest.json");
            return engine::Resources::Instance().ReadText(path);
        });
        // Hands out the address of a fixture member, so TearDown has to set it back to null before
        // the fixture is destroyed.
        game::shell::ScreenRandom::Use(&rng_);
        // A static that would carry one test's investment into the next; the first test expects
        // exactly its own 45 here.
        KnowledgePointManager::PersistentKnowledgePointInput = 0;
        ASSERT_TRUE(driver_->load("ProductionTest"));
        LoadData loader;
        loader.Run();
        NewGame();
        driver_->frame();
    }
    // The timer manager outlives the test. A timer left registered would upset later checks such
    // as the one that "Process" does not exist, so each known name is removed if it is present.
    void TearDown() override {
        auto& timers = TimerManager::Instance();
        timers.StopAllTimers();
        // The scene goes while the timers are stopped but still registered; only then are they
        // unregistered.
        driver_.reset();
        for (const char* name : game::time::kAllTimers)
            if (timers.IsTimerExist(name)) timers.UnregisterTimer(name);
        game::shell::ScreenRandom::Use(nullptr);
    }
    static void NewGame() { testsupport::StartNewGame(50, 100, "阿青", 7); }
    // Looks up the current comic on each call. Don't keep the reference across a step that may
    // replace the comic, as the refusal test does with a new shared pointer.
    static ComicType& Comic() { return *ComicData::Instance().currentComic; }
    static Assets::Script::GameType& Player() { return Assets::Script::GamerData::Instance().Game; }
    static float Stamina() { return Player().Physical->Value(); }
    // The chosen entry a picker row shows.
    std::string Picked(const char* row) {
        engine::Node* n = driver_->find(row);
        engine::Node* value = n ? n->FindPath("Value") : nullptr;
        auto* label = value ? value->GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : "";
    }

    // Picks the first entry of every list and the first cover.
    void PickEverything(bool cover = true) {
        for (const char* list : {"TypeButton", "ThemeButton", "ManifestationsButton", "ScaleButton"}) {
            ASSERT_TRUE(driver_->click(list));
            ASSERT_TRUE(driver_->click("item"));
            ASSERT_TRUE(driver_->click("SureButton"));
        }
        if (!cover) return;
        ASSERT_TRUE(driver_->click("CoverButton"));
        ASSERT_TRUE(driver_->click("TileTemplate"));  // the first tile
    }
    void Shot(const std::string& name) { testsupport::ShotInTemp(*driver_, "production_shots", name); }

    // Held by pointer so that TearDown can destroy it at a chosen moment, before the timers are
    // unregistered.
    std::unique_ptr<engine::testing::Driver> driver_;
    engine::ScriptedRng rng_;
};

TEST_F(ProductionRoadTest, OneComicFromTheFormToItsSubmission) {
    Shot("01_form_empty");
    PickEverything();
    EXPECT_EQ(Picked("Row0"), "热血");
    EXPECT_EQ(Picked("Row3"), "短篇");
    EXPECT_EQ(Comic().scale.name, "短篇");
    EXPECT_FALSE(Comic().cover.empty());
    EXPECT_FALSE(driver_->shown("PromptText"));
    ASSERT_TRUE(driver_->type("NameInput", "星海漫游"));
    Shot("02_form_filled");
    ASSERT_TRUE(driver_->click("StartButton"));
    EXPECT_EQ(Comic().name, "星海漫游");
    EXPECT_FALSE(driver_->shown("NewComicForm"));
    EXPECT_TRUE(driver_->shown("ComicPanel"));
    EXPECT_TRUE(driver_->shown("AbandonButton"));
    EXPECT_EQ(driver_->text("Name"), "星海漫游");
    EXPECT_EQ(driver_->text("状态"), "构思中");

    // The clock button starts every timer; the outline's first tick comes at once.
    TimerManager::Instance().StartAllTimers();
    driver_->frame();
    // The first sample is taken after the immediate tick, so index k holds the state after tick k
    // + 1.
    std::vector<std::string> stages{driver_->text("状态")};
    std::vector<float> progress{Comic().Progress}, stamina{Stamina()};
    // Sixteen more ticks of 500 ms make 17 samples: progress runs from 5 to 85 and stamina from 95
    // down to 15.
    for (int i = 0; i < 16; ++i) {
        driver_->advance(500);
        stages.push_back(driver_->text("状态"));
        progress.push_back(Comic().Progress);
        stamina.push_back(Stamina());
    }
    // Speed 50: 5 a tick. The stage follows the ring as it stood before the tick.
    for (std::size_t k = 0; k < progress.size(); ++k) {
        EXPECT_FLOAT_EQ(progress[k], 5.0f * static_cast<float>(k + 1)) << k;
        EXPECT_FLOAT_EQ(stamina[k], 100.0f - 5.0f * static_cast<float>(k + 1)) << k;
        const float before = 5.0f * static_cast<float>(k);
        const char* want = before >= 66 ? "编辑中" : before >= 33 ? "绘画中" : "构思中";
        EXPECT_EQ(stages[k], want) << "tick " << k + 1;
    }
    EXPECT_EQ(stages[6], "构思中");  // 35: the ring still showed 30
    EXPECT_EQ(stages[7], "绘画中");  // 40: one tick after passing 33
    Shot("03_outline_drawing");

    // The 18th tick meets the floor of 10: forced rest, then work resumes at 60.
    driver_->advance(500);
    EXPECT_FLOAT_EQ(Comic().Progress, 90);
    EXPECT_GE(Stamina(), 10);
    float lowest = Stamina();
    int waited = 0;
    // Progress moves in whole steps of 5, which a float holds exactly, so comparing with 90 is
    // reliable. The limit of 40000 ms ends the loop if work never resumes, and the check for 95
    // then fails.
    while (Comic().Progress == 90 && waited < 40000) {
        driver_->advance(250);
        waited += 250;
        // Sampled at every step, because a dip below the floor during the rest would no longer
        // show once stamina has recovered.
        lowest = std::min(lowest, Stamina());
    }
    EXPECT_GE(lowest, 10);
    EXPECT_FLOAT_EQ(Comic().Progress, 95);
    EXPECT_FLOAT_EQ(Stamina(), 55);  // recovered to 60, then one work tick
    EXPECT_GT(waited, 15000);
    // One more tick takes 95 to 100, which finishes the outline: the stage changes to publishing
    // and the process timer is gone.
    driver_->advance(500);
    EXPECT_FLOAT_EQ(Comic().Progress, 100);
    EXPECT_EQ(driver_->text("状态"), "发布中");
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist("Process"));

    // The knowledge-point panel: three chapters at the full price of a short comic.
    ASSERT_TRUE(driver_->shown("KnowledgeInput"));
    EXPECT_EQ(driver_->text("ComicName"), "星海漫游");
    auto* slider = driver_->find("Slider")->GetComponent<engine::Slider>();
    slider->SetValue(3);
    // The labels are read only after a frame has passed since the slider was moved.
    driver_->frame();
    EXPECT_EQ(driver_->text("World"), "第3章");
    // The colour tags are part of the label's text, so they belong in the expected string.
    EXPECT_EQ(driver_->text("Option1"), "需要知识点<color=#ff0000>21</color>投入");
    EXPECT_EQ(driver_->text("Option3"), "需要知识点<color=#ff0000>66</color>投入");
    ASSERT_TRUE(driver_->click("Option2"));
    EXPECT_TRUE(driver_->shown("Highlight"));
    Shot("04_knowledge");
    ASSERT_TRUE(driver_->click("ConfirmButton"));
    // The middle option costs 45 for three chapters, 15 each: the player's knowledge drops from
    // 100 to 55, and the same 45 is recorded on the comic and in the persistent total.
    EXPECT_FLOAT_EQ(Assets::Script::World::World_Data::Instance().knowledge->Value(), 55);
    EXPECT_EQ(Comic().KnowledgePoints, 45);
    EXPECT_EQ(Comic().worldInput, 3);
    EXPECT_FALSE(driver_->shown("KnowledgeInput"));
    EXPECT_EQ(KnowledgePointManager::PersistentKnowledgePointInput, 45);

    // The platform picker: a card per platform; submit to the third.
    ASSERT_TRUE(driver_->shown("PlatformPanel"));
    const auto& terraces = JsonData::Instance().Terraces;
    // Guards the index 2 used below. Card names count from zero, so 平台2 is the third entry of the
    // table.
    ASSERT_GE(terraces.size(), 3u);
    EXPECT_EQ(driver_->text("平台0"), terraces[0].Name);
    ASSERT_TRUE(driver_->click("平台2"));
    Shot("05_platforms");
    ASSERT_TRUE(driver_->click("SubmitButton"));
    EXPECT_EQ(Comic().comicStart, ComicStart::Published);
    EXPECT_EQ(Comic().e_Book.terrace.Name, terraces[2].Name);
    EXPECT_FALSE(driver_->shown("ReleaseArea"));
    EXPECT_TRUE(driver_->shown("ReviewAreaPlatform"));
    Shot("06_waiting_for_audit");
}

// Each case leaves out one requirement and expects the same refusal: the form stays, no comic
// panel opens and no process timer is registered.
TEST_F(ProductionRoadTest, TheFormRefusesUntilEverythingIsThere) {
    struct Case {
        const char* what;
        bool cover;
        bool allPicks;
        const char* name;
    };
    const Case cases[] = {
        {"empty name", true, true, ""},
        {"no cover", false, true, "星海"},
        {"a list not chosen", true, false, "星海"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new empty comic for each case, so that choices stored by the case before can't satisfy
        // this one.
        ComicData::Instance().currentComic = std::make_shared<ComicType>();
        // The type is picked in every case. The case with a list not chosen therefore still lacks
        // theme, manifestation and scale; the other cases simply pick the type again.
        ASSERT_TRUE(driver_->click("TypeButton"));
        ASSERT_TRUE(driver_->click("item"));
        ASSERT_TRUE(driver_->click("SureButton"));
        if (c.allPicks) PickEverything(false);
        if (c.cover) {
            ASSERT_TRUE(driver_->click("CoverButton"));
            ASSERT_TRUE(driver_->click("TileTemplate"));
        } else {
            // The scene is shared by the cases and the first one chose a cover, so this case
            // clears it explicitly.
            ASSERT_TRUE(driver_->click("ClearCoverButton"));
        }
        ASSERT_TRUE(driver_->type("NameInput", c.name));
        ASSERT_TRUE(driver_->click("StartButton"));
        EXPECT_TRUE(driver_->shown("NewComicForm"));
        EXPECT_FALSE(driver_->shown("ComicPanel"));
        EXPECT_FALSE(TimerManager::Instance().IsTimerExist("Process"));
    }
}

TEST_F(ProductionRoadTest, AForbiddenWordIsReplacedByTheWarningAndNeverBecomesTheName) {
    const auto& words = JsonData::Instance().forbiddenWords;
    // The pointer is tested before the list, and the list must not be empty because its first word
    // is used throughout.
    ASSERT_TRUE(words && !words->words.empty());
    PickEverything();
    ASSERT_TRUE(driver_->type("NameInput", words->words[0]));
    ASSERT_TRUE(driver_->click("StartButton"));
    EXPECT_EQ(driver_->text("NameInput"), "违禁词，最好重新起一个。");
    EXPECT_TRUE(driver_->shown("NewComicForm"));
    Shot("07_forbidden_word");
    // The warning itself is no name either.
    ASSERT_TRUE(driver_->click("StartButton"));
    EXPECT_TRUE(driver_->shown("NewComicForm"));
    EXPECT_NE(Comic().name, "违禁词，最好重新起一个。");
    // From the first confirmation on, a finished edit with a forbidden word shows the warning at once.
    ASSERT_TRUE(driver_->type("NameInput", words->words[0]));
    EXPECT_EQ(driver_->text("NameInput"), "违禁词，最好重新起一个。");
    // A name that only contains one is fine.
    ASSERT_TRUE(driver_->type("NameInput", words->words[0] + "之后"));
    ASSERT_TRUE(driver_->click("StartButton"));
    EXPECT_TRUE(driver_->shown("ComicPanel"));
    EXPECT_EQ(Comic().name, words->words[0] + "之后");
}

TEST_F(ProductionRoadTest, AbandonPromptPausesAndConfirmDropsTheComic) {
    PickEverything();
    ASSERT_TRUE(driver_->type("NameInput", "半途"));
    ASSERT_TRUE(driver_->click("StartButton"));
    // The name and the preview sprite are confirmed as present here, so that the fresh form
    // expected after abandoning proves they were cleared and not merely never set.
    ASSERT_EQ(driver_->text("NameInput"), "半途");
    ASSERT_TRUE(driver_->find("Preview")->FindPath("Cover")->GetComponent<engine::Image>()->sprite);
    TimerManager::Instance().StartAllTimers();
    driver_->advance(1000);
    ASSERT_TRUE(driver_->click("AbandonButton"));
    EXPECT_TRUE(driver_->shown("AbandonPrompt"));
    // The timers were all started above, so this shows that opening the prompt paused them.
    EXPECT_FALSE(TimerManager::Instance().AllTimersStarted());
    EXPECT_NE(driver_->text("提示文本").find("您真的要弃这本书吗"), std::string::npos);
    Shot("08_abandon_prompt");
    // Cancelling must leave the comic as it was; the prompt is then opened a second time to take
    // the other answer.
    ASSERT_TRUE(driver_->click("取消"));
    EXPECT_FALSE(driver_->shown("AbandonPrompt"));
    EXPECT_EQ(Comic().name, "半途");
    ASSERT_TRUE(driver_->click("AbandonButton"));
    ASSERT_TRUE(driver_->click("确定"));
    EXPECT_TRUE(driver_->shown("NewComicForm"));
    EXPECT_FALSE(driver_->shown("ComicPanel"));
    EXPECT_FALSE(driver_->shown("AbandonButton"));
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist("Process"));
    EXPECT_TRUE(Comic().name.empty());
    EXPECT_EQ(Player().Fans, 3);
    // The form follows the empty comic again: labels, name, preview and tiles.
    EXPECT_EQ(Picked("Row0"), "未选择");
    freshform::ExpectFreshForm(*driver_);
    Shot("09_form_after_abandon");
}

TEST_F(ProductionRoadTest, EndButtonShowsTheConditionsThatHold) {
    PickEverything();
    ASSERT_TRUE(driver_->type("NameInput", "收官"));
    ASSERT_TRUE(driver_->click("StartButton"));
    // The score is written straight into the comic, so only that condition holds: its mark shows
    // while the e-book mark stays hidden.
    Comic().e_Book.score = 72;
    ASSERT_TRUE(driver_->click("EndButton"));
    EXPECT_TRUE(driver_->shown("ConditionComicRegion"));
    EXPECT_TRUE(driver_->shown("ScoreMark"));
    EXPECT_FALSE(driver_->shown("EBookMark"));
    Shot("09_conditions");
    ASSERT_TRUE(driver_->click("CloseButton"));
    EXPECT_FALSE(driver_->shown("Drawers"));
}

// A damaged copy of the shipped tables, read by the real start-up pass: the
// scale whose volumes could never end is not offered, and the comic starts
// from a scale that is.
TEST_F(ProductionRoadTest, AScaleThatCouldNeverEndIsNotOfferedAndTheComicStarts) {
    // The destructor removes the copied tree however the test ends, including an early return from
    // a failed ASSERT. It uses the error_code form of remove_all, which reports a failure without
    // throwing out of a destructor.
    struct DamagedCopy {
        std::filesystem::path root = std::filesystem::temp_directory_path() /
                                     ("cc-broken-tables-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        ~DamagedCopy() {
            std::error_code ec;
            std::filesystem::remove_all(root, ec);
        }
    } copy;
    // The directory name comes from an object address, which another run can repeat. Leftovers are
    // removed first because the recursive copy reports an error for files that already exist.
    std::filesystem::remove_all(copy.root);
    std::filesystem::copy(std::string(CC_SOURCE_DIR) + "/assets", copy.root, std::filesystem::copy_options::recursive);
    // The stream is a temporary, closed at the end of this statement, so the whole table is on
    // disk before the loader reads it. Only the middle row is damaged, with a multiplier of 0.
    std::ofstream(copy.root / "Data" / "ScalePairing.json", std::ios::binary | std::ios::trunc)
        << R"([{"name": "短篇", "costMultiplier": 15}, {"name": "中篇", "costMultiplier": 0},
               {"name": "长篇", "costMultiplier": 25}])";
    // Must exist before the loader runs to catch its error. The message counts rows from zero, so
    // row 1 is 中篇.
    engine::LogCapture log;
    engine::Resources store(copy.root);
    LoadData loader(store, LoadData::Targets::Shared());
    loader.Run();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Data/ScalePairing row 1: costMultiplier 0 is below 1"));

    // The rows the open picker shows, in order.
    auto rows = [&] {
        std::vector<engine::Node*> shown;
        engine::Node* first = driver_->find("item");
        if (first && first->parent())
            for (const auto& ch : first->parent()->children())
                if (ch->name() == "item" && ch->activeInHierarchy()) shown.push_back(ch.get());
        return shown;
    };
    for (int open = 0; open < 2; ++open) {  // opening the list again shows the same rows
        ASSERT_TRUE(driver_->click("ScaleButton"));
        std::vector<std::string> labels;
        for (engine::Node* row : rows())
            labels.push_back(engine::NodeQuery::InOrder<engine::Text>(*row).front()->text());
        EXPECT_EQ(labels, (std::vector<std::string>{"短篇", "长篇"}));
    }
    Shot("10_scale_picker_without_broken_row");
    // Makes sure there is a second row before it is indexed.
    ASSERT_EQ(rows().size(), 2u);
    // Clicking by the name "item" takes the first entry, so the button of the second row is
    // pressed directly.
    ASSERT_TRUE(engine::NodeQuery::InOrder<engine::Button>(*rows()[1]).front()->Click());
    ASSERT_TRUE(driver_->click("SureButton"));
    for (const char* list : {"TypeButton", "ThemeButton", "ManifestationsButton"}) {
        ASSERT_TRUE(driver_->click(list));
        ASSERT_TRUE(driver_->click("item"));
        ASSERT_TRUE(driver_->click("SureButton"));
    }
    ASSERT_TRUE(driver_->click("CoverButton"));
    ASSERT_TRUE(driver_->click("TileTemplate"));
    ASSERT_TRUE(driver_->type("NameInput", "长风"));
    ASSERT_TRUE(driver_->click("StartButton"));
    EXPECT_EQ(Comic().name, "长风");
    EXPECT_EQ(Comic().scale.name, "长篇");
    // 长篇 is second in the picker but third in the file, behind the damaged row. Getting 25 and not
    // 0 shows that the gap didn't shift the choice onto the wrong pairing.
    EXPECT_EQ(Comic().scalePairing.costMultiplier, 25) << "the pairing found at the choice's id";
    EXPECT_TRUE(driver_->shown("ComicPanel"));
}

}  // namespace

namespace {

// The production screens mounted in the real hub, as the hub's layout mounts
// them (or, until it does, with the mount added).
TEST(ProductionInTheHubTest, PartsMountInTheHubAndStartAComic) {
    engine::testing::Driver driver;
    // The reader captures nothing, so it stays valid even if it is called after this test has
    // returned.
    engine::SceneManager::SetLayoutReader([](const std::string& path) -> std::optional<std::string> {
        auto text = engine::Resources::Instance().ReadText(path);
        // Other paths, a layout that could not be read and a hub that already mentions the panel
        // are passed through unchanged, which keeps the panel from being mounted twice.
        if (path != "scenes/GameMain" || !text || text->find("parts/ProductionPanel") != std::string::npos) return text;
        auto hub = engine::json::Json::parse(*text);
        // A named std::function, because the lambda has to call itself. It descends through
        // "children" and "nodes" of objects and through plain arrays, and sets the include on
        // every object named ProductionArea.
        std::function<void(engine::json::Json&)> mount = [&](engine::json::Json& n) {
            // The is_object test has to come first: asking a JSON value of another type for a
            // named member throws.
            if (n.is_object() && n.value("name", "") == "ProductionArea") n["include"] = "parts/ProductionPanel";
            for (const char* list : {"children", "nodes"})
                if (n.is_object() && n.contains(list))
                    for (auto& c : n[list]) mount(c);
            if (n.is_array())
                for (auto& c : n) mount(c);
        };
        mount(hub);
        return hub.dump();
    });
    LoadData loader;
    loader.Run();
    testsupport::StartNewGame(50);
    // Created after the tables and the new game, so it holds only what is logged from loading the
    // hub onwards.
    engine::LogCapture log;
    ASSERT_TRUE(driver.load("GameMain"));
    // Every part resolves; the phone's message list comes with the phone.
    for (const auto& e : log.Entries())
        if (e.text.find("MessageApp") == std::string::npos) {
            // An entry that mentions "Production" fails the test and is printed, unless it also
            // mentions MessageApp.
            EXPECT_TRUE(e.text.find("Production") == std::string::npos) << e.text;
        }
    // The area is activated by hand before the form is used. If it were missing, the first click
    // below would report the failure.
    if (engine::Node* area = driver.find("ProductionArea")) area->SetActive(true);
    driver.frame();
    for (const char* list : {"TypeButton", "ThemeButton", "ManifestationsButton", "ScaleButton"}) {
        ASSERT_TRUE(driver.click(list));
        ASSERT_TRUE(driver.click("item"));
        ASSERT_TRUE(driver.click("SureButton"));
    }
    ASSERT_TRUE(driver.click("CoverButton"));
    ASSERT_TRUE(driver.click("TileTemplate"));
    ASSERT_TRUE(driver.type("NameInput", "归途"));
    ASSERT_TRUE(driver.click("StartButton"));
    EXPECT_TRUE(driver.shown("ComicPanel"));
    EXPECT_EQ(driver.text("状态"), "构思中");
    const auto dir = std::filesystem::temp_directory_path() / "production_shots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(driver.screenshot((dir / "10_hub_panel.png").string()));
    // There is no fixture to tidy up here, so the timers are stopped and these two removed by
    // name; otherwise they would stay in the shared manager for the tests that follow.
    TimerManager::Instance().StopAllTimers();
    for (const char* name : {"Process", "AutomaticRecovery"})
        if (TimerManager::Instance().IsTimerExist(name)) TimerManager::Instance().UnregisterTimer(name);
}

}  // namespace
