// Damaged copies of the shipped layouts, played through the real scenes: a
// value that does not bind costs only that property, and a screen that cannot
// be opened at all (or lacks a part the game needs) keeps the player where
// they are, with a message there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/TempDir.h"
#include "engine/json/JsonText.h"
#include "engine/res/Resources.h"
#include "engine/save/AppData.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/shell/SceneLoadNotice.h"
#include "tests/e2e/ShellRoad.h"

namespace {

using engine::SceneManager;
using engine::json::Json;
using game::shell::SceneLoadNotice;

// The shipped layouts, with some of them replaced.
class DamagedLayouts {
public:
    DamagedLayouts() {
        SceneManager::SetLayoutReader([this](const std::string& path) -> std::optional<std::string> {
            if (auto it = replaced_.find(path); it != replaced_.end()) return it->second;
            return engine::Resources::Instance().ReadText(path);
        });
    }
    ~DamagedLayouts() { SceneManager::SetLayoutReader({}); }

    void Replace(const std::string& path, std::string text) { replaced_[path] = std::move(text); }
    // The shipped layout with the "color" of the first component on the node
    // at `nodePath` ("Canvas/Subtitle") set to a value that is no colour.
    void BreakColour(const std::string& path, const std::string& nodePath) {
        Json doc = engine::json::ParseText(*engine::Resources::Instance().ReadText(path));
        Json* nodes = doc.is_object() ? &doc["nodes"] : &doc;
        Json* node = nullptr;
        std::size_t from = 0;
        while (from <= nodePath.size()) {
            std::size_t to = nodePath.find('/', from);
            if (to == std::string::npos) to = nodePath.size();
            const std::string name = nodePath.substr(from, to - from);
            node = nullptr;
            for (auto& n : *nodes)
                if (n["name"] == name) node = &n;
            ASSERT_NE(node, nullptr) << nodePath;
            from = to + 1;
            if (from <= nodePath.size()) nodes = &(*node)["children"];
        }
        for (auto& c : (*node)["components"])
            if (c.contains("color")) {
                c["color"] = "#nocolour";
                break;
            }
        replaced_[path] = doc.dump();
    }

private:
    std::map<std::string, std::string> replaced_;
};

// The first node whose path ends in `tail` ("SalesChart/Header"), wherever
// its part is mounted.
engine::Node* NodeAt(engine::Node& from, const std::string& tail) {
    for (const auto& ch : from.children()) {
        const std::string path = ch->PathFrom(&SceneManager::Root());
        if (path == tail || (path.size() > tail.size() && path.ends_with("/" + tail))) return ch.get();
        if (engine::Node* n = NodeAt(*ch, tail)) return n;
    }
    return nullptr;
}

void ToMainMenu(engine::testing::Driver& d) {
    shellroad::FreshProcessState();
    ASSERT_TRUE(d.load("Load"));
    d.advance(8000);
}

void ToHub(engine::testing::Driver& d) {
    ToMainMenu(d);
    ASSERT_EQ(SceneManager::Current(), "MainMenu");
    ASSERT_TRUE(d.click("NewGameButton"));
    d.frame();  // the set-up starts with the scene's first frame
    d.advance(3100);
    ASSERT_EQ(SceneManager::Current(), "CreateGamer");
    ASSERT_TRUE(d.type("NameInput", "林小画"));
    ASSERT_TRUE(d.click("ConfirmButton"));
    d.frame();
}

TEST(BrokenLayoutRoad, ABadColourCostsOnlyThatPropertyInTheMenuAndInAHubPart) {
    struct Case {
        const char* layout;
        const char* node;   // the node given the bad colour
        const char* scene;  // where the road ends
        const char* kept;   // a node under or beside it that stays too
    };
    const Case cases[] = {
        {"scenes/MainMenu", "Canvas/Subtitle", "MainMenu", "Title"},
        {"scenes/parts/SalesChart", "SalesChart/Header/Title", "GameMain", "CloseButton"},
        {"scenes/parts/SavePanel", "SavePanel/Card", "GameMain", "SaveContent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        engine::LogCapture log;
        engine::testing::Driver d;
        DamagedLayouts layouts;
        layouts.BreakColour(c.layout, c.node);
        if (std::string(c.scene) == "GameMain") ToHub(d);
        else ToMainMenu(d);
        ASSERT_EQ(SceneManager::Current(), c.scene);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("assets/") + c.layout + ".json: "));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "color: expected a colour"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "; the property is left out."));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "the node is left out"));
        EXPECT_NE(NodeAt(SceneManager::Root(), c.node), nullptr) << "the node stays";
        EXPECT_NE(SceneManager::Root().Find(c.kept, engine::FindMode::IncludeHidden), nullptr);
        shellroad::Shot(d, std::string("BadColourIn") + c.scene);
    }
}

// The slot card with a bad colour still saves: its list and name field stay.
TEST(BrokenLayoutRoad, ABadColourOnTheSlotCardStillSaves) {
    TempDir dir;
    engine::AppData::SetRoot(dir.path() / "data");
    {
        engine::testing::Driver d;
        DamagedLayouts layouts;
        layouts.BreakColour("scenes/parts/SavePanel", "SavePanel/Card");
        ToHub(d);
        ASSERT_TRUE(d.click("ProductionButton"));
        ASSERT_TRUE(d.click("SaveButton"));
        ASSERT_TRUE(d.shown("SavePanel"));
        ASSERT_TRUE(d.type("CreateSaveInputField", "卡片"));
        ASSERT_TRUE(d.click("CreateSaveButton"));
        d.advance(3100);
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/save/data/卡片.qsv"));
        shellroad::Shot(d, "SaveCardWithBadColour");
    }
    engine::AppData::SetRoot({});
}

// A slot load into a hub whose slot loader is left out (its part does not
// build) keeps the player on the main menu with the loader's notice; a new
// game still opens the hub.
TEST(BrokenLayoutRoad, ALoadIntoAHubWithoutItsSlotLoaderKeepsThePlayerOnTheMenu) {
    TempDir dir;
    engine::AppData::SetRoot(dir.path() / "data");
    {
        engine::LogCapture log;
        engine::testing::Driver d;
        DamagedLayouts layouts;
        ToHub(d);
        ASSERT_TRUE(d.click("ProductionButton"));
        ASSERT_TRUE(d.click("SaveButton"));
        ASSERT_TRUE(d.type("CreateSaveInputField", "甲"));
        ASSERT_TRUE(d.click("CreateSaveButton"));
        d.advance(3100);
        layouts.Replace("scenes/parts/SavePanel", "{}");
        ASSERT_TRUE(d.load("MainMenu"));
        ASSERT_TRUE(d.click("LoadGameButton"));
        ASSERT_TRUE(d.click("存储条"));
        ASSERT_TRUE(d.click("LoadSaveButton"));
        d.frame();
        EXPECT_EQ(SceneManager::Current(), "MainMenu");
        EXPECT_TRUE(d.shown(SceneLoadNotice::kNodeName));
        EXPECT_EQ(d.text(SceneLoadNotice::kNodeName), SceneLoadNotice::kText);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene \"GameMain\" refused: a slot is to be loaded"));
        shellroad::Shot(d, "MainMenuLoadWithoutSlotLoader");
        ASSERT_TRUE(d.click("CloseLoadButton"));
        ASSERT_TRUE(d.click("NewGameButton"));
        EXPECT_EQ(SceneManager::Current(), "Init") << "the refused request does not stay behind";
    }
    engine::AppData::SetRoot({});
}

TEST(BrokenLayoutRoad, TheMenuStillPlaysWithoutItsBrokenNode) {
    engine::testing::Driver d;
    DamagedLayouts layouts;
    layouts.BreakColour("scenes/MainMenu", "Canvas/Subtitle");
    ToMainMenu(d);
    ASSERT_EQ(SceneManager::Current(), "MainMenu");
    shellroad::Shot(d, "MainMenuWithoutSubtitle");
    ASSERT_TRUE(d.click("SettingsButton"));
    EXPECT_TRUE(d.shown("Settings"));
    ASSERT_TRUE(d.click("CloseSettingsButton"));
    EXPECT_FALSE(d.shown("Settings"));
    ASSERT_TRUE(d.click("NewGameButton"));
    EXPECT_EQ(SceneManager::Current(), "Init");
}

// A screen that cannot be opened at all: the player stays, and is told, on
// the loading screen, in the menu (pressing twice, then going on) and in
// the hub, over the settings panel the player pressed in.
TEST(BrokenLayoutRoad, AScreenThatCannotOpenKeepsThePlayerWhereTheyAreWithAMessage) {
    {
        engine::LogCapture log;
        engine::testing::Driver d;
        DamagedLayouts layouts;
        layouts.Replace("scenes/MainMenu", "[{\"name\":");
        ToMainMenu(d);
        EXPECT_EQ(SceneManager::Current(), "Load");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "assets/scenes/MainMenu.json refused: not valid JSON"));
        EXPECT_TRUE(d.shown(SceneLoadNotice::kNodeName));
        EXPECT_EQ(d.text(SceneLoadNotice::kNodeName), SceneLoadNotice::kText);
        shellroad::Shot(d, "LoadWithNotice");
        d.advance(10000);
        EXPECT_TRUE(d.shown(SceneLoadNotice::kNodeName)) << "it stays while the player does";
    }
    {
        engine::testing::Driver d;
        DamagedLayouts layouts;
        layouts.Replace("scenes/Init", "{}");
        ToMainMenu(d);
        ASSERT_EQ(SceneManager::Current(), "MainMenu");
        EXPECT_FALSE(d.shown(SceneLoadNotice::kNodeName));
        for (int press = 0; press < 2; ++press) {
            ASSERT_TRUE(d.click("NewGameButton"));
            d.frame();
            EXPECT_EQ(SceneManager::Current(), "MainMenu");
            EXPECT_TRUE(d.shown(SceneLoadNotice::kNodeName));
        }
        int notices = 0;
        for (const auto& n : SceneManager::Root().children()) notices += n->name() == SceneLoadNotice::kNodeName;
        EXPECT_EQ(notices, 1);
        shellroad::Shot(d, "MainMenuWithNotice");
        ASSERT_TRUE(d.click("SettingsButton"));  // the menu still works
        EXPECT_TRUE(d.shown("Settings"));
        ASSERT_TRUE(d.click("CloseSettingsButton"));
        layouts.Replace("scenes/Init", *engine::Resources::Instance().ReadText("scenes/Init"));
        ASSERT_TRUE(d.click("NewGameButton"));
        EXPECT_EQ(SceneManager::Current(), "Init");
        EXPECT_FALSE(d.shown(SceneLoadNotice::kNodeName)) << "the notice goes with the screen";
    }
    {
        engine::testing::Driver d;
        DamagedLayouts layouts;
        ToHub(d);
        ASSERT_EQ(SceneManager::Current(), "GameMain");
        layouts.Replace("scenes/MainMenu", "");
        ASSERT_TRUE(d.click("SettingsButton"));
        ASSERT_TRUE(d.click("ReturnMenuButton"));
        d.frame();
        EXPECT_EQ(SceneManager::Current(), "GameMain");
        EXPECT_TRUE(d.shown(SceneLoadNotice::kNodeName));
        EXPECT_EQ(d.text(SceneLoadNotice::kNodeName), SceneLoadNotice::kText);
        EXPECT_EQ(SceneManager::Root().children().back()->name(), SceneLoadNotice::kNodeName) << "drawn last, on top";
        shellroad::Shot(d, "GameMainWithNotice");
        ASSERT_TRUE(d.click("CloseSettingsButton"));
        EXPECT_EQ(d.text("MoneyText"), "1000") << "the hub goes on";
    }
}

}  // namespace
