// Presses the hub refuses, as a player meets them: what a refusal leaves
// behind (nothing a slot could keep) and that the player is told.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/io/TempDir.h"
#include "engine/save/AppData.h"
#include "engine/scene/Node.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/production/IsValue_Activation.h"
#include "game/rules/InitComic.h"
#include "game/shell/ScreenText.h"
#include "game/state/ComicData.h"
#include "game/time/TimerManager.h"
#include "tests/e2e/ShellRoad.h"

namespace {

class RefusedPressesRoad : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppData::SetRoot(dir_.path() / "data");
        shellroad::IntoTheHub(d_);
    }
    void TearDown() override {
        TimerManager::Instance().StopAllTimers();
        engine::AppData::SetRoot({});
    }

    static ComicType& Comic() { return *ComicData::Instance().currentComic; }
    // The toasts on screen now, oldest first.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        engine::Node* content = d_.find("MessageList");
        content = content ? content->FindPath("Content") : nullptr;
        if (!content || !content->activeInHierarchy()) return texts;
        for (const auto& item : content->children())
            if (item->activeInHierarchy())
                if (engine::Text* t = game::shell::ScreenText::First(item.get())) texts.push_back(t->text());
        return texts;
    }
    bool Toasted(const std::string& text) {
        for (const auto& t : Toasts())
            if (t == text) return true;
        return false;
    }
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

    TempDir dir_;
    engine::testing::Driver d_;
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
        EXPECT_FALSE(TimerManager::Instance().IsTimerExist("Process"));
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
        EXPECT_FALSE(TimerManager::Instance().IsTimerExist("Process"));
    }
}

}  // namespace
