// The shipped scenes as a player walks them: from the loading screen through a
// new game into the hub, and one comic from the form to its rating, all in
// the real hub layout with every panel mounted where the game mounts it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/state/ComicData.h"
#include "game/time/TimerManager.h"
#include "tests/e2e/ShellRoad.h"
#include "tests/support/Shots.h"

namespace {

void Shot(engine::testing::Driver& d, const char* name) { testsupport::ShotIfAsked(d, "GAME_SHOTS_DIR", name); }

const ComicType& Comic() { return *ComicData::Instance().currentComic; }

TEST(GameRoad, OneComicThroughTheShippedHub) {
    engine::testing::Driver d;
    shellroad::IntoTheHub(d);
    if (HasFatalFailure()) return;

    // The hub opens on the home view; the production area waits for its button.
    EXPECT_FALSE(d.shown("ProductionArea"));
    EXPECT_FALSE(d.shown("PhoneArea"));
    Shot(d, "01_hub");
    ASSERT_TRUE(d.click("ProductionButton"));
    EXPECT_TRUE(d.shown("NewComicForm"));

    shellroad::FillTheComicForm(d, "星海漫游");
    if (HasFatalFailure()) return;
    Shot(d, "02_form");
    ASSERT_TRUE(d.click("StartButton"));
    EXPECT_EQ(Comic().name, "星海漫游");
    EXPECT_TRUE(d.shown("ComicPanel"));

    // Run the clock until the outline is done and the knowledge panel asks.
    ASSERT_TRUE(d.click("ClockButton"));
    for (int i = 0; i < 200 && !d.shown("KnowledgeInput"); ++i) d.advance(1000);
    ASSERT_TRUE(d.shown("KnowledgeInput"));
    EXPECT_GE(Comic().Progress, 100.0f);
    ASSERT_TRUE(d.click("Option1"));
    ASSERT_TRUE(d.click("ConfirmButton"));
    ASSERT_TRUE(d.shown("PlatformPanel"));
    Shot(d, "03_platforms");
    ASSERT_TRUE(d.click("平台1"));
    ASSERT_TRUE(d.click("SubmitButton"));
    EXPECT_EQ(Comic().comicStart, ComicStart::Published);

    // The audit of the hub's own audit area answers the picker, then the rating.
    d.advance(3000);
    EXPECT_TRUE(d.shown("Review"));
    Shot(d, "04_audit");
    d.advance(9000);
    EXPECT_TRUE(d.shown("Rating"));
    EXPECT_GT(Comic().e_Book.score, 0.0f);
    Shot(d, "05_rating");

    ASSERT_TRUE(d.click("PhoneButton"));
    EXPECT_TRUE(d.shown("MessageApp"));
    Shot(d, "06_phone");
    TimerManager::Instance().StopAllTimers();
}

}  // namespace
