#pragma once
// Helpers for the shell's road tests: widgets by object name, the state the
// screens show, and screenshots on request (SHELL_SHOTS_DIR=/some/dir).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/io/TempDir.h"
#include "engine/save/AppData.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/data/LoadData.h"
#include "game/time/TimerManager.h"
#include "tests/support/Shots.h"

namespace shellroad {

template <class T>
T* Widget(engine::testing::Driver& d, const std::string& name) {
    engine::Node* n = d.find(name);
    return n ? n->GetComponent<T>() : nullptr;
}

inline void Shot(engine::testing::Driver& d, const std::string& name) {
    testsupport::ShotIfAsked(d, "SHELL_SHOTS_DIR", name);
}

// A clean registry and filled tables, whatever ran before in this process.
inline void FreshProcessState() {
    TimerManager::Instance().StopAllTimers();
    if (LoadData::HasRunThisProcess()) LoadData().Run();
}

// From the loading screen through a new game (player "林小画") into the hub.
// The driver starts from an empty world, so the tables are filled after it.
inline void IntoTheHub(engine::testing::Driver& d) {
    FreshProcessState();
    ASSERT_TRUE(d.load("Load"));
    d.advance(8000);
    ASSERT_EQ(engine::SceneManager::Current(), "MainMenu");
    ASSERT_TRUE(d.click("NewGameButton"));
    d.frame();
    d.advance(3100);
    d.frame();
    ASSERT_EQ(engine::SceneManager::Current(), "CreateGamer");
    ASSERT_TRUE(d.type("NameInput", "林小画"));
    ASSERT_TRUE(d.click("ConfirmButton"));
    d.frame();
    ASSERT_EQ(engine::SceneManager::Current(), "GameMain");
}

// Fills the new-comic form of the shown production area: the first entry of
// every list, the first cover, and that name. The start button is the caller's.
inline void FillTheComicForm(engine::testing::Driver& d, const std::string& name) {
    for (const char* list : {"TypeButton", "ThemeButton", "ManifestationsButton", "ScaleButton"}) {
        ASSERT_TRUE(d.click(list));
        ASSERT_TRUE(d.click("item"));
        ASSERT_TRUE(d.click("SureButton"));
    }
    ASSERT_TRUE(d.click("CoverButton"));
    ASSERT_TRUE(d.click("TileTemplate"));
    ASSERT_TRUE(d.type("NameInput", name));
}

// A road that starts in the shipped hub of a new game, with a data folder of
// its own for its slots.
class HubRoad : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppData::SetRoot(dir_.path() / "data");
        IntoTheHub(d_);
    }
    void TearDown() override {
        TimerManager::Instance().StopAllTimers();
        engine::AppData::SetRoot({});
    }

    TempDir dir_;
    engine::testing::Driver d_;
};

}  // namespace shellroad
