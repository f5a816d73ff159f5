// Presses the hub refuses, as a player meets them: what a refusal leaves
// behind (nothing a slot could keep) and that the player is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/TempDir.h"
#include "engine/save/AppData.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/production/IsValue_Activation.h"
#include "game/production/RenderTerrace.h"
#include "game/rules/InitComic.h"
#include "game/shell/ScreenText.h"
#include "game/state/ComicData.h"
#include "game/state/World_Data.h"
#include "game/time/GameTimers.h"
#include "game/time/TimerManager.h"
#include "tests/e2e/RoadSteps.h"
#include "tests/e2e/ShellRoad.h"

namespace {

class RefusedPressesRoad : public shellroad::HubRoad {
protected:
    static ComicType& Comic() { return *ComicData::Instance().currentComic; }
    std::vector<std::string> Toasts() { return roadsteps::Toasts(d_); }
    bool Toasted(const std::string& text) { return roadsteps::Toasted(d_, text); }
    void SaveSlot(const std::string& name) {
        ASSERT_TRUE(d_.click("SaveButton"));
        ASSERT_TRUE(d_.type("CreateSaveInputField", name));
        ASSERT_TRUE(d_.click("CreateSaveButton"));
        d_.advance(3100);
        ASSERT_TRUE(d_.click("CloseSaveButton"));
    }
    void LoadSlot(const std::string& name) {
        ASSERT_TRUE(d_.click("SaveButton"));
        engine::Node* list = d_.find("SaveContent");
        ASSERT_NE(list, nullptr);
        bool pressed = false;
        for (const auto& row : list->children()) {
            engine::Node* label = row->Find("存档的名字");
            if (!label || label->GetComponent<engine::Text>()->text() != name) continue;
            engine::Node* select = row->Find("存储条");
            pressed = select && select->GetComponent<engine::Button>()->Click();
            break;
        }
        ASSERT_TRUE(pressed) << name;
        d_.frame();
        ASSERT_TRUE(d_.click("LoadSaveButton"));
        d_.advance(3100);
        ASSERT_TRUE(d_.click("CloseSaveButton"));
    }

    // A started comic's outline run to its end, three chapters invested: the
    // platform picker is up.
    void ToThePlatformPicker() {
        ASSERT_TRUE(d_.click("ProductionButton"));
        ASSERT_NO_FATAL_FAILURE(shellroad::FillTheComicForm(d_, "星海漫游"));
        ASSERT_TRUE(d_.click("StartButton"));
        ASSERT_TRUE(d_.shown("ComicPanel"));
        TimerManager::Instance().StartAllTimers();
        ASSERT_TRUE(roadsteps::RunUntil(
            d_, [&] { return d_.shown("KnowledgeInput"); }, 120000));
        Assets::Script::World::World_Data::Instance().knowledge->Value(100);
        d_.find("Slider")->GetComponent<engine::Slider>()->SetValue(3);
        d_.frame();
        ASSERT_TRUE(d_.click("Option2"));
        ASSERT_TRUE(d_.click("ConfirmButton"));
        ASSERT_TRUE(d_.shown("PlatformPanel"));
    }
    RenderTerrace* Picker() {
        engine::Node* panel = d_.find("PlatformPanel");
        if (!panel) return nullptr;
        auto pickers = engine::NodeQuery::InOrder<RenderTerrace>(*panel, engine::FindMode::IncludeHidden);
        return pickers.empty() ? nullptr : pickers.front();
    }
    // The cards whose border shows.
    std::vector<std::string> Marked() {
        std::vector<std::string> cards;
        for (int i = 0; engine::Node* card = d_.find(RenderTerrace::kCardPrefix + std::to_string(i)); ++i)
            if (engine::Node* border = card->Find(RenderTerrace::kBorder, engine::FindMode::IncludeHidden);
                border && border->activeInHierarchy())
                cards.push_back(card->name());
        return cards;
    }

    std::vector<std::string> SlotNames() const {
        std::vector<std::string> names;
        for (const auto& f : std::filesystem::directory_iterator(dir_.path() / "data/save/data"))
            names.push_back(f.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A start refused for its name makes no comic: the slot saved then loads with
// no comic in production, over a game that had one.
TEST_F(RefusedPressesRoad, ARefusedStartLeavesNoComicThatASlotKeeps) {
    const struct {
        const char* what;
        const char* name;
        std::string shown;
    } cases[] = {{"empty name", "", IsValue_Activation::kNoName},
                 {"forbidden word", "暴力", InitComic::kForbiddenWordWarning}};
    ASSERT_TRUE(d_.click("ProductionButton"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(shellroad::FillTheComicForm(d_, c.name));
        ASSERT_TRUE(d_.click("StartButton"));
        EXPECT_TRUE(d_.shown("NewComicForm"));
        EXPECT_FALSE(d_.shown("ComicPanel"));
        if (*c.name) EXPECT_EQ(d_.text("NameInput"), c.shown);
        else EXPECT_TRUE(Toasted(c.shown)) << (Toasts().empty() ? "no toast" : Toasts().back());
        EXPECT_EQ(Comic().name, "") << "the refused start made a comic";
        EXPECT_FALSE(TimerManager::Instance().IsTimerExist(game::time::kProcessTimer));
        const std::string slot = std::string("refused-") + (*c.name ? "word" : "empty");
        ASSERT_NO_FATAL_FAILURE(SaveSlot(slot));

        // A comic the player did start, then the slot over it.
        ASSERT_TRUE(d_.type("NameInput", "星海漫游"));
        ASSERT_TRUE(d_.click("StartButton"));
        ASSERT_TRUE(d_.shown("ComicPanel"));
        ASSERT_EQ(Comic().name, "星海漫游");
        ASSERT_NO_FATAL_FAILURE(LoadSlot(slot));
        EXPECT_EQ(Comic().name, "");
        EXPECT_TRUE(d_.shown("NewComicForm"));
        EXPECT_FALSE(d_.shown("ComicPanel"));
        EXPECT_FALSE(d_.shown("AbandonButton"));
        EXPECT_FALSE(TimerManager::Instance().IsTimerExist(game::time::kProcessTimer));
    }
}

// 提交作品 with no platform chosen says so, also after a slot is loaded; a
// choice the picker keeps is the card it marks.
TEST_F(RefusedPressesRoad, SubmittingWithoutAPlatformTellsThePlayer) {
    ASSERT_NO_FATAL_FAILURE(ToThePlatformPicker());
    RenderTerrace* picker = Picker();
    ASSERT_NE(picker, nullptr);
    const auto submitRefused = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(d_.click("SubmitButton"));
        EXPECT_TRUE(Toasted(RenderTerrace::kNoPlatform)) << (Toasts().empty() ? "no toast" : Toasts().back());
        EXPECT_TRUE(d_.shown("PlatformPanel"));
        EXPECT_EQ(Comic().comicStart, ComicStart::TreatPublish);
    };
    EXPECT_TRUE(Marked().empty());
    submitRefused("nothing chosen yet");

    ASSERT_TRUE(d_.click("平台1"));
    EXPECT_EQ(Marked(), std::vector<std::string>{"平台1"});
    ASSERT_NO_FATAL_FAILURE(SaveSlot("picked"));
    // The cards drawn again keep the choice and show it.
    picker->TerraceRender();
    d_.frame();
    EXPECT_EQ(picker->selectTerraceIndex, 1);
    EXPECT_EQ(Marked(), std::vector<std::string>{"平台1"});

    ASSERT_NO_FATAL_FAILURE(LoadSlot("picked"));
    ASSERT_TRUE(d_.shown("PlatformPanel"));
    // The slot's comic is a record of its own: like a new comic it finds
    // nothing chosen, and the submit says so.
    EXPECT_EQ(picker->selectTerraceIndex, -1);
    EXPECT_TRUE(Marked().empty());
    submitRefused("after the load");
    ASSERT_TRUE(d_.click("平台0"));
    ASSERT_TRUE(d_.click("SubmitButton"));
    EXPECT_EQ(Comic().comicStart, ComicStart::Published);
    EXPECT_EQ(Comic().e_Book.terrace.id, 0);
}

// The save panel opens with an empty name each time: what the player types
// is the whole name, not a tail to the slot named last.
TEST_F(RefusedPressesRoad, TheSaveNameStartsEmptyEachTimeThePanelOpens) {
    const auto typeAsAPlayer = [&](const std::string& typed) {
        auto* input = shellroad::Widget<engine::InputField>(d_, "CreateSaveInputField");
        ASSERT_NE(input, nullptr);
        input->Focus();
        input->InsertFromUser(typed);
        d_.frame();
    };
    ASSERT_TRUE(d_.click("SaveButton"));
    ASSERT_NO_FATAL_FAILURE(typeAsAPlayer("s1-nocomics"));
    ASSERT_TRUE(d_.click("CreateSaveButton"));
    d_.advance(3100);
    ASSERT_TRUE(d_.click("CloseSaveButton"));
    for (const char* name : {"s2", "s3"}) {
        ASSERT_TRUE(d_.click("SaveButton"));
        EXPECT_EQ(d_.text("CreateSaveInputField"), "");
        ASSERT_NO_FATAL_FAILURE(typeAsAPlayer(name));
        ASSERT_TRUE(d_.click("CreateSaveButton"));
        d_.advance(3100);
        EXPECT_TRUE(std::filesystem::exists(dir_.path() / "data/save/data" / (std::string(name) + ".qsv"))) << name;
        ASSERT_TRUE(d_.click("CloseSaveButton"));
    }
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"s1-nocomics.qsv", "s2.qsv", "s3.qsv"}));
}

}  // namespace
