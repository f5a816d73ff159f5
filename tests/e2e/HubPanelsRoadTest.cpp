// The hub's panels share one stretch of the screen, used through the window
// as a pointer and a keyboard would. With the sales chart open and a volume
// selling, the player opens 存档 and 学习: what was opened last is drawn on
// top and takes the presses and the typing. During a serial the reader feed
// reads beside the open production panel.
// PANEL_SHOTS_DIR=/some/dir writes a picture at each stop (also at 540x960).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/TempDir.h"
#include "engine/render/InputRouter.h"
#include "engine/save/AppData.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Text.h"
#include "game/production/RenderSystem.h"
#include "game/state/EntityBooksData.h"
#include "game/state/JsonData.h"
#include "game/state/World_Data.h"
#include "game/time/TimerManager.h"
#include "tests/e2e/RoadSteps.h"
#include "tests/e2e/ShellRoad.h"
#include "tests/support/Shots.h"
#include "tests/support/SignedVolume.h"

namespace {

using engine::testing::Driver;

float Knowledge() { return Assets::Script::World::World_Data::Instance().knowledge->Value(); }

class HubPanelsRoad : public shellroad::HubRoad {
protected:
    void TearDown() override {
        shellroad::HubRoad::TearDown();
        Assets::Script::EntityBooksSystem::EntityBooksData::Instance().waitingSale.clear();
    }

    void Shot(const std::string& name) {
        const char* dir = std::getenv("PANEL_SHOTS_DIR");
        if (!dir) return;
        d_.screenshot(std::string(dir) + "/" + name + ".png");
        d_.screenshot(std::string(dir) + "/" + name + "_540x960.png", 540, 960);
    }
    engine::Node& At(const std::string& path) {
        engine::Node* n = engine::SceneManager::Root().FindPath(path);
        EXPECT_NE(n, nullptr) << path;
        return n ? *n : engine::SceneManager::Root();
    }
    static std::pair<float, float> Middle(const engine::Node& n) {
        const auto r = n.WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A press and release at the middle of the object, routed as the window
    // routes the pointer: the topmost shown target takes it.
    void Press(const std::string& path) { Press(At(path)); }
    void Press(const engine::Node& target) {
        const auto [x, y] = Middle(target);
        router_.PointerDown(engine::SceneManager::World(), x, y);
        router_.PointerUp(engine::SceneManager::World(), x, y);
        d_.frame();
    }
    // Whether what the pointer meets at the middle of `path` belongs to it.
    bool OnTop(const std::string& path) { return OnTop(At(path)); }
    bool OnTop(const engine::Node& target) {
        const auto [x, y] = Middle(target);
        for (engine::Node* n = engine::render::HitTest(engine::SceneManager::World(), x, y); n; n = n->parent())
            if (n == &target) return true;
        return false;
    }
    bool ToastShown(const std::string& part) {
        for (const auto& item : At("Canvas/MessageList/Content").children()) {
            engine::Node* label = item->FindPath("Text");
            auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
            if (text && label->activeInHierarchy() && text->text().find(part) != std::string::npos) return true;
        }
        return false;
    }
    // A signed volume on sale, the clock running and the chart opened from the phone.
    void ChartOpenWithAVolumeSelling() {
        auto* chart = At("Canvas/SalesArea/SalesChart").GetComponent<RenderSystem>();
        ASSERT_NE(chart, nullptr);
        chart->WaitQueue(testsupport::SignedVolume(15, 80));
        Press("Canvas/ControlBar/ClockButton");
        ASSERT_TRUE(TimerManager::Instance().AllTimersStarted());
        OpenTheChart();
        d_.advance(3000);
        ASSERT_GT(chart->hour(), 1);
    }
    void OpenTheChart() {
        Press("Canvas/BottomBar/PhoneButton");
        ASSERT_TRUE(d_.shown("PhoneArea"));
        Press("Canvas/PhoneArea/MessageApp/Phone/Screen/SalesButton");
        ASSERT_TRUE(d_.shown("SalesChart"));
        EXPECT_TRUE(OnTop("Canvas/SalesArea/SalesChart/Header/CloseButton"));
    }

    engine::render::InputRouter router_;
};

TEST_F(HubPanelsRoad, ASlotIsSavedAndABookBoughtWithTheChartOpen) {
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(ChartOpenWithAVolumeSelling());

    // 存档: the panel comes over the chart; a name typed and 新建存档 write the slot.
    Press("Canvas/BottomBar/SaveButton");
    ASSERT_TRUE(d_.shown("SavePanel"));
    const std::string card = "Canvas/SaveArea/SavePanel/Card/";
    for (const char* part : {"CreateSaveInputField", "CreateSaveButton", "CloseSaveButton", "List"})
        EXPECT_TRUE(OnTop(card + part)) << part;
    Press(card + "CreateSaveInputField");
    router_.TextTyped("图表之上");
    Press(card + "CreateSaveButton");
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "data/save/data/图表之上.qsv"));
    Shot("save_over_chart");
    d_.advance(3100);  // the overlay's while
    EXPECT_TRUE(d_.shown("SavePanel"));
    EXPECT_TRUE(d_.shown("SalesChart"));  // it stays open beneath, selling
    Press(card + "CloseSaveButton");
    EXPECT_FALSE(d_.shown("SavePanel"));
    EXPECT_TRUE(OnTop("Canvas/SalesArea/SalesChart/Header/CloseButton"));

    // 学习: the first book bought through the window; its toast is on screen.
    Press("Canvas/BottomBar/StudyButton");
    ASSERT_TRUE(d_.shown("Study"));
    const std::string study = "Canvas/StudyArea/Study/";
    EXPECT_TRUE(OnTop(study + "OrdinaryButton"));
    EXPECT_TRUE(OnTop(study + "ReadPage"));
    engine::Node* firstBook = nullptr;
    for (const auto& row : At(study + "ReadPage/List").child(0)->children())
        if (row->name() == "item" && row->activeInHierarchy()) {
            firstBook = row.get();
            break;
        }
    ASSERT_NE(firstBook, nullptr);
    const float knowledge = Knowledge();
    Press(*firstBook);
    Press(study + "OrdinaryButton");
    EXPECT_GE(Knowledge(), knowledge + static_cast<float>(JsonData::Instance().Reads.at(0).min));
    EXPECT_TRUE(ToastShown("<color=#ffff00>知识点</color>增加了"));
    Shot("study_over_chart");

    // The chart opened again comes over the study screen.
    ASSERT_NO_FATAL_FAILURE(OpenTheChart());
    EXPECT_TRUE(d_.shown("Study"));
    EXPECT_FALSE(OnTop(study + "OrdinaryButton"));
    Shot("chart_over_study");
    // 学习 again brings the covered screen forward; once in front it closes.
    Press("Canvas/BottomBar/StudyButton");
    EXPECT_TRUE(d_.shown("Study"));
    EXPECT_TRUE(OnTop(study + "OrdinaryButton"));
    Press("Canvas/BottomBar/StudyButton");
    EXPECT_FALSE(d_.shown("Study"));
    EXPECT_TRUE(OnTop("Canvas/SalesArea/SalesChart/Header/CloseButton"));

    // So with 手机: the phone left open under the study screen comes forward.
    Press("Canvas/BottomBar/PhoneButton");
    Press("Canvas/BottomBar/StudyButton");
    ASSERT_TRUE(d_.shown("PhoneArea"));
    const std::string phone = "Canvas/PhoneArea/MessageApp/Phone/Screen/SalesButton";
    EXPECT_FALSE(OnTop(phone));
    Press("Canvas/BottomBar/PhoneButton");
    EXPECT_TRUE(d_.shown("PhoneArea"));
    EXPECT_TRUE(OnTop(phone));
    Press("Canvas/BottomBar/PhoneButton");
    EXPECT_FALSE(d_.shown("PhoneArea"));
}

TEST_F(HubPanelsRoad, TheReaderFeedReadsBesideTheOpenProductionPanelDuringTheSerial) {
    if (HasFatalFailure()) return;
    Press("Canvas/BottomBar/ProductionButton");
    ASSERT_NO_FATAL_FAILURE(roadsteps::FillForm(d_, "读者来信"));
    ASSERT_TRUE(d_.click("StartButton"));
    Press("Canvas/ControlBar/ClockButton");
    ASSERT_TRUE(roadsteps::RunUntil(
        d_, [&] { return d_.shown("KnowledgeInput"); }, 200000, 1000));
    ASSERT_NO_FATAL_FAILURE(roadsteps::InvestAndSubmit(d_, "Option0"));  // no knowledge points yet
    ASSERT_TRUE(roadsteps::RunUntil(
        d_, [&] { return d_.shown("Rating"); }, 30000));
    ASSERT_TRUE(d_.click("ContinueButton"));
    ASSERT_TRUE(d_.shown("ComicPanel"));

    // A few hours of the serial: the panel stays open, the reviews come in.
    const std::string list = "Canvas/ReviewsArea/Feed/List/Content";
    auto shownReviews = [&] {
        std::vector<engine::Node*> shown;
        for (const auto& item : At(list).children())
            if (item->activeInHierarchy()) shown.push_back(item.get());
        return shown;
    };
    ASSERT_TRUE(roadsteps::RunUntil(
        d_, [&] { return shownReviews().size() >= 4; }, 10000));
    ASSERT_TRUE(d_.shown("ProductionArea"));
    ASSERT_TRUE(d_.shown("ComicPanel"));
    EXPECT_TRUE(OnTop("Canvas/ReviewsArea/Feed"));
    for (engine::Node* review : shownReviews()) {
        const auto r = review->WorldRect(), feed = At("Canvas/ReviewsArea/Feed/List").WorldRect();
        if (r.y < feed.y || r.y + r.height > feed.y + feed.height) continue;  // scrolled out of the list
        EXPECT_TRUE(OnTop(*review)) << review->siblingIndex();
    }
    // ...and the panel's own labels and buttons are not covered by the feed.
    const std::string panel = "Canvas/ProductionArea/Production/ComicPanel/";
    for (const char* part : {"Header", "WordBox", "VolBox", "ScoreBox", "ViewersBox", "Conditions/Condition1",
                             "Buttons/EndButton", "Buttons/PhoneButton"})
        EXPECT_TRUE(OnTop(panel + part)) << part;
    Shot("serial_with_feed");
}

}  // namespace
