// Save slots as a player uses them: in the shipped hub create, refuse,
// overwrite, load and delete slots behind the overlay; then in the shipped
// main menu pick one, refuse a broken one, and load the game into the hub.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/io/TempDir.h"
#include "engine/json/Fields.h"
#include "engine/save/AppData.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/state/World_Data.h"
#include "game/time/TimerManager.h"
#include "tests/e2e/ShellRoad.h"
#include "tests/support/Shots.h"

namespace {

using engine::SceneManager;
using engine::json::Json;

void Shot(engine::testing::Driver& d, const char* name) { testsupport::ShotIfAsked(d, "GAME_SHOTS_DIR", name); }

float Money() { return Assets::Script::World::World_Data::Instance().Money->Value(); }
void SetMoney(float v) { Assets::Script::World::World_Data::Instance().Money->Value(v); }

class SaveRoad : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppData::SetRoot(dir_.path() / "data");
        shellroad::FreshProcessState();
    }
    void TearDown() override {
        TimerManager::Instance().StopAllTimers();
        engine::AppData::SetRoot({});
    }

    // The names on the rows of a list, top to bottom.
    std::vector<std::string> Rows(const char* content) {
        std::vector<std::string> names;
        engine::Node* list = d_.find(content);
        if (!list) return {"no list"};
        for (const auto& row : list->children()) {
            if (row->destroyed() || !row->activeInHierarchy()) continue;
            engine::Node* label = row->Find("存档的名字", engine::FindMode::Shown);
            names.push_back(label && label->GetComponent<engine::Text>() ? label->GetComponent<engine::Text>()->text()
                                                                         : "?");
        }
        return names;
    }
    // Presses a button ("存储条" or "删除") on the row of that slot.
    bool PressOnRow(const char* content, const std::string& slot, const char* button) {
        engine::Node* list = d_.find(content);
        if (!list) return false;
        for (const auto& row : list->children()) {
            if (row->destroyed()) continue;
            engine::Node* label = row->Find("存档的名字", engine::FindMode::Shown);
            if (!label || label->GetComponent<engine::Text>()->text() != slot) continue;
            engine::Node* b = row->Find(button, engine::FindMode::Shown);
            if (!b || !b->GetComponent<engine::Button>() || !b->GetComponent<engine::Button>()->Click()) return false;
            d_.frame();
            return true;
        }
        return false;
    }
    bool RowMarked(const char* content, const std::string& slot) {
        engine::Node* list = d_.find(content);
        for (const auto& row : list->children()) {
            engine::Node* label = row->Find("存档的名字", engine::FindMode::IncludeHidden);
            if (label && label->GetComponent<engine::Text>()->text() == slot)
                if (engine::Node* mark = row->Find("选中标记", engine::FindMode::IncludeHidden))
                    return mark->activeInHierarchy();
        }
        return false;
    }
    // Whether a toast with this text is up on the screen.
    bool Toast(const std::string& text) {
        bool found = false;
        std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
            if (auto* label = n.GetComponent<engine::Text>(); label && label->text() == text && n.activeInHierarchy())
                found = true;
            for (const auto& child : n.children()) walk(*child);
        };
        if (engine::Node* list = d_.find("MessageList")) walk(*list);
        return found;
    }
    std::string Placeholder() { return shellroad::Widget<engine::InputField>(d_, "CreateSaveInputField")->placeholder; }
    bool SlotFile(const std::string& name) { return std::filesystem::exists(SlotPath(name)); }
    std::filesystem::path SlotPath(const std::string& name) { return dir_.path() / "data/save/data" / (name + ".qsv"); }
    Json Slot(const std::string& name) { return Json::parse(dir_.Read("data/save/data/" + name + ".qsv")); }

    TempDir dir_;
    engine::testing::Driver d_;
};

TEST_F(SaveRoad, SlotsInTheHubAndBackFromTheMainMenu) {
    shellroad::IntoTheHub(d_);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(d_.click("SaveButton"));
    ASSERT_TRUE(d_.shown("SavePanel"));
    EXPECT_TRUE(d_.shown("EmptyHint"));
    EXPECT_TRUE(Rows("SaveContent").empty());
    EXPECT_FALSE(d_.shown("SavePrompt"));
    EXPECT_FALSE(d_.shown("CoveringArchiveTooltip"));
    Shot(d_, "save_hub_empty");

    // Names that cannot be slots: asked again, nothing written, no overlay left.
    for (const char* bad : {"", "a/b", ".hidden", "名字 "}) {
        SCOPED_TRACE(bad);
        ASSERT_TRUE(d_.type("CreateSaveInputField", bad));
        ASSERT_TRUE(d_.click("CreateSaveButton"));
        EXPECT_EQ(Placeholder(), "请输入存档名字");
        EXPECT_EQ(d_.text("CreateSaveInputField"), "");
        EXPECT_FALSE(d_.shown("LoadOverlay"));
    }
    EXPECT_TRUE(Rows("SaveContent").empty());

    // A slot: the overlay with the button's text covers the screen for 3 s.
    ASSERT_TRUE(d_.type("CreateSaveInputField", "第一个存档"));
    ASSERT_TRUE(d_.click("CreateSaveButton"));
    EXPECT_TRUE(d_.shown("LoadOverlay"));
    EXPECT_EQ(d_.text("LoadOverlay"), "正在创建存档……");
    Shot(d_, "save_hub_overlay");
    EXPECT_TRUE(SlotFile("第一个存档"));
    EXPECT_EQ(Rows("SaveContent"), (std::vector<std::string>{"第一个存档"}));
    EXPECT_FALSE(d_.shown("EmptyHint"));
    EXPECT_EQ(d_.text("CreateSaveInputField"), "第一个存档") << "the input keeps the name";
    d_.advance(2900);
    EXPECT_TRUE(d_.shown("LoadOverlay"));
    d_.advance(200);
    EXPECT_FALSE(d_.shown("LoadOverlay"));

    // The same name again, pressed twice: a duplicate, the slot untouched.
    const std::string first = dir_.Read("data/save/data/第一个存档.qsv");
    SetMoney(1111);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(d_.type("CreateSaveInputField", "第一个存档"));
        ASSERT_TRUE(d_.click("CreateSaveButton"));
        EXPECT_EQ(Placeholder(), "存档名字重复，请重新输入");
        EXPECT_FALSE(d_.shown("LoadOverlay"));
    }
    EXPECT_EQ(dir_.Read("data/save/data/第一个存档.qsv"), first);

    // A second slot with other money; its name in other letter case is taken too.
    SetMoney(2345);
    ASSERT_TRUE(d_.type("CreateSaveInputField", "Second"));
    ASSERT_TRUE(d_.click("CreateSaveButton"));
    d_.advance(3100);
    ASSERT_TRUE(d_.type("CreateSaveInputField", "SECOND"));
    ASSERT_TRUE(d_.click("CreateSaveButton"));
    EXPECT_EQ(Placeholder(), "存档名字重复，请重新输入");
    EXPECT_FALSE(SlotFile("SECOND"));
    EXPECT_EQ(Rows("SaveContent"), (std::vector<std::string>{"Second", "第一个存档"})) << "name order";

    // Select it and overwrite it with the money of now.
    ASSERT_TRUE(PressOnRow("SaveContent", "Second", "存储条"));
    EXPECT_TRUE(d_.shown("SavePrompt"));
    EXPECT_TRUE(d_.shown("CoveringArchiveTooltip"));
    EXPECT_EQ(d_.text("SelectedName"), "Second");
    EXPECT_TRUE(RowMarked("SaveContent", "Second"));
    SetMoney(3000);
    ASSERT_TRUE(d_.click("CoverSaveButton"));
    EXPECT_EQ(d_.text("LoadOverlay"), "正在覆盖存档……");
    EXPECT_EQ(Slot("Second")["Money"], 3000);
    EXPECT_EQ(Rows("SaveContent"), (std::vector<std::string>{"Second", "第一个存档"}));
    d_.advance(3100);
    EXPECT_FALSE(d_.shown("LoadOverlay"));
    Shot(d_, "save_hub");

    // Spend the money, then load the slot back: the HUD shows it at once.
    SetMoney(10);
    ASSERT_TRUE(d_.click("LoadSaveButton"));
    EXPECT_TRUE(d_.shown("LoadOverlay"));
    EXPECT_EQ(d_.text("LoadOverlay"), "正在读取存档……");
    EXPECT_EQ(Money(), 3000);
    EXPECT_EQ(d_.text("MoneyText"), "3000");
    d_.advance(3100);
    EXPECT_FALSE(d_.shown("LoadOverlay"));

    // A slot file that does not read: refused with a toast, the game as it was.
    dir_.Write("data/save/data/坏存档.qsv", "{\"Money\": ");
    ASSERT_TRUE(d_.type("CreateSaveInputField", "third"));
    ASSERT_TRUE(d_.click("CreateSaveButton"));  // lists the folder again
    d_.advance(3100);
    EXPECT_EQ(Rows("SaveContent"), (std::vector<std::string>{"Second", "third", "坏存档", "第一个存档"}));
    SetMoney(777);
    ASSERT_TRUE(PressOnRow("SaveContent", "坏存档", "存储条"));
    ASSERT_TRUE(d_.click("LoadSaveButton"));
    EXPECT_FALSE(d_.shown("LoadOverlay")) << "a failed load hides the overlay at once";
    EXPECT_TRUE(Toast("存档「坏存档」无法读取，当前游戏保持不变"));
    EXPECT_EQ(Money(), 777);
    Shot(d_, "save_hub_refused");

    // Delete it: the row goes, the selection with it.
    ASSERT_TRUE(PressOnRow("SaveContent", "坏存档", "删除"));
    EXPECT_FALSE(SlotFile("坏存档"));
    EXPECT_EQ(Rows("SaveContent"), (std::vector<std::string>{"Second", "third", "第一个存档"}));
    EXPECT_FALSE(d_.shown("SavePrompt"));
    EXPECT_FALSE(d_.shown("CoveringArchiveTooltip"));
    EXPECT_FALSE(d_.click("LoadSaveButton")) << "nothing selected, nothing to load";
    ASSERT_TRUE(d_.click("CloseSaveButton"));
    EXPECT_FALSE(d_.shown("SavePanel"));
    ASSERT_TRUE(d_.click("SaveButton"));
    EXPECT_EQ(Rows("SaveContent"), (std::vector<std::string>{"Second", "third", "第一个存档"}));

    // The main menu: the same slots; a broken one stays refused there too.
    TimerManager::Instance().StopAllTimers();
    dir_.Write("data/save/data/坏存档.qsv", "[1, 2, 3]");
    SetMoney(5);
    ASSERT_TRUE(d_.load("MainMenu"));
    EXPECT_FALSE(d_.shown("LoadSavePanel"));
    ASSERT_TRUE(d_.click("LoadGameButton"));
    ASSERT_TRUE(d_.shown("LoadSavePanel"));
    EXPECT_EQ(Rows("LoadContent"), (std::vector<std::string>{"Second", "third", "坏存档", "第一个存档"}));
    ASSERT_TRUE(d_.click("LoadSaveButton"));
    EXPECT_EQ(SceneManager::Current(), "MainMenu") << "no slot selected";
    ASSERT_TRUE(PressOnRow("LoadContent", "坏存档", "存储条"));
    EXPECT_TRUE(RowMarked("LoadContent", "坏存档"));
    ASSERT_TRUE(d_.click("LoadSaveButton"));
    d_.frame();
    EXPECT_EQ(SceneManager::Current(), "MainMenu");
    EXPECT_TRUE(Toast("存档「坏存档」无法读取，当前游戏保持不变"));
    Shot(d_, "load_menu_refused");
    ASSERT_TRUE(PressOnRow("LoadContent", "坏存档", "删除"));
    EXPECT_EQ(Rows("LoadContent"), (std::vector<std::string>{"Second", "third", "第一个存档"}));
    EXPECT_FALSE(RowMarked("LoadContent", "Second"));
    // Back and forth: the list is read again each time it opens.
    ASSERT_TRUE(d_.click("CloseLoadButton"));
    dir_.Write("data/save/data/外来.qsv", dir_.Read("data/save/data/Second.qsv"));
    ASSERT_TRUE(d_.click("LoadGameButton"));
    EXPECT_EQ(Rows("LoadContent"), (std::vector<std::string>{"Second", "third", "外来", "第一个存档"}));
    ASSERT_TRUE(PressOnRow("LoadContent", "Second", "存储条"));
    Shot(d_, "load_menu");

    // Load it: the hub opens behind its overlay with the slot's game.
    ASSERT_TRUE(d_.click("LoadSaveButton"));
    d_.frame();
    ASSERT_EQ(SceneManager::Current(), "GameMain");
    EXPECT_TRUE(d_.shown("LoadOverlay"));
    EXPECT_EQ(Money(), 3000);
    EXPECT_EQ(d_.text("MoneyText"), "3000");
    d_.advance(3100);
    EXPECT_FALSE(d_.shown("LoadOverlay"));
}

// A name the name rules take always saves: one too long in bytes for its
// file and temp file is asked for again. Deleting a row leaves another row's
// selection where it is, in the hub and in the main menu.
TEST_F(SaveRoad, ANameTooLongInBytesIsAskedAgainAndADeleteKeepsAnotherRowsSelection) {
    shellroad::IntoTheHub(d_);
    if (HasFatalFailure()) return;
    const auto wide = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "\xf0\x9f\x8e\xa8";
        return s;
    };
    ASSERT_TRUE(d_.click("SaveButton"));
    for (int n : {60, 64}) {
        ASSERT_TRUE(d_.type("CreateSaveInputField", wide(n)));
        ASSERT_TRUE(d_.click("CreateSaveButton"));
        EXPECT_EQ(Placeholder(), "请输入存档名字") << n;
        EXPECT_FALSE(d_.shown("LoadOverlay"));
    }
    Shot(d_, "save_name_too_long");
    EXPECT_TRUE(Rows("SaveContent").empty());
    for (const std::string& name : {wide(55), std::string("a"), std::string("b"), std::string("c")}) {
        ASSERT_TRUE(d_.type("CreateSaveInputField", name));
        ASSERT_TRUE(d_.click("CreateSaveButton"));
        EXPECT_TRUE(SlotFile(name));
        d_.advance(3100);
    }
    ASSERT_TRUE(PressOnRow("SaveContent", "b", "存储条"));
    ASSERT_TRUE(PressOnRow("SaveContent", "a", "删除"));
    EXPECT_TRUE(RowMarked("SaveContent", "b"));
    EXPECT_TRUE(d_.shown("SavePrompt"));
    EXPECT_EQ(d_.text("SelectedName"), "b");
    ASSERT_TRUE(PressOnRow("SaveContent", "b", "删除"));
    EXPECT_FALSE(d_.shown("SavePrompt"));

    TimerManager::Instance().StopAllTimers();
    ASSERT_TRUE(d_.load("MainMenu"));
    ASSERT_TRUE(d_.click("LoadGameButton"));
    ASSERT_TRUE(PressOnRow("LoadContent", wide(55), "存储条"));
    ASSERT_TRUE(PressOnRow("LoadContent", "c", "删除"));
    EXPECT_EQ(Rows("LoadContent"), (std::vector<std::string>{wide(55)}));
    EXPECT_TRUE(RowMarked("LoadContent", wide(55)));
    ASSERT_TRUE(d_.click("LoadSaveButton"));
    d_.frame();
    EXPECT_EQ(SceneManager::Current(), "GameMain") << "the selection was kept";
}

}  // namespace
