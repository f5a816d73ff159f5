#pragma once
// The shipped hub on the driver, a game running in it, and the slot folder
// in a temp data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/io/TempDir.h"
#include "engine/json/Fields.h"
#include "engine/save/AppData.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Node.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Text.h"
#include "game/data/LoadData.h"
#include "game/save/LoadManger.h"
#include "game/save/RenderSave.h"
#include "game/save/SlotNames.h"
#include "game/save/SlotSnapshot.h"
#include "game/state/AvatarData.h"
#include "game/state/ComicData.h"
#include "game/state/GamerData.h"
#include "game/time/TimerManager.h"
#include "tests/support/NewGameState.h"

namespace savetest {

using engine::json::Json;

inline ComicType& Comic() { return *ComicData::Instance().currentComic; }
inline Assets::Script::GameType& Player() { return Assets::Script::GamerData::Instance().Game; }

// The state in memory, as a slot would hold it.
inline std::string StateText() {
    auto snapshot = Assets::Script::Save::SlotSnapshot::Capture();
    if (!snapshot) return "no game";
    Json all = Json::object();
    for (auto& [key, value] : snapshot->ToValues()) all[key] = std::move(value);
    return all.dump();
}

// Whether a toast with this text is shown on `list`.
inline bool ToastShown(engine::Node* list, const std::string& text) {
    if (!list || !list->activeInHierarchy()) return false;
    bool found = false;
    std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
        if (!n.activeSelf()) return;
        if (auto* label = n.GetComponent<engine::Text>(); label && label->text() == text) found = true;
        for (const auto& child : n.children()) walk(*child);
    };
    walk(*list);
    return found;
}

// A game in memory (no scene) and a temp data folder.
class SaveStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry lives for the process: a clock left running by the
        // test before must not tick under this one.
        TimerManager::Instance().StopAllTimers();
        engine::AppData::SetRoot(dir_.path() / "data");
        LoadData().Run();
        StartGame();
    }
    void TearDown() override { engine::AppData::SetRoot({}); }

    // A player of attributes 40, money 1000, stamina 100, at 2024-1-1-8:00.
    static void StartGame() {
        testsupport::StartNewGame(40, 0, "林小画");
        const auto& avatars = Assets::Script::Gamer::AvatarData::Instance().AvatarList;
        if (!avatars.empty()) Player().Avatar = avatars.front();
    }

    static std::string SlotPath(const std::string& name) { return Assets::Script::Save::SlotNames::PathOf(name); }
    std::filesystem::path SlotFile(const std::string& name) const { return dir_.path() / "data" / SlotPath(name); }
    void WriteSlot(const std::string& name, const std::string& text) const {
        dir_.Write("data/" + SlotPath(name), text);
    }
    std::string ReadSlot(const std::string& name) const { return dir_.Read("data/" + SlotPath(name)); }
    // The running game as a slot object.
    static Json SlotOfState() {
        Json all = Json::object();
        for (auto& [key, value] : Assets::Script::Save::SlotSnapshot::Capture()->ToValues())
            all[key] = std::move(value);
        return all;
    }

    TempDir dir_;
    engine::testing::Driver d_;
};

// The same game in the shipped hub, its production area open.
class SaveHubTest : public SaveStateTest {
protected:
    void SetUp() override {
        SaveStateTest::SetUp();
        ASSERT_TRUE(d_.load("GameMain"));
        ASSERT_TRUE(d_.click("ProductionButton"));
        ASSERT_TRUE(Loader() && Screen());
    }

    Assets::Script::Save::LoadManger* Loader() {
        engine::Node* n = d_.find("SavePanel");
        return n ? n->GetComponent<Assets::Script::Save::LoadManger>() : nullptr;
    }
    Assets::Script::Save::RenderSave* Screen() {
        engine::Node* n = d_.find("SavePanel");
        return n ? n->GetComponent<Assets::Script::Save::RenderSave>() : nullptr;
    }
    engine::Node* HubToasts() { return Loader()->Toasts ? Loader()->Toasts->node() : nullptr; }
};

}  // namespace savetest
