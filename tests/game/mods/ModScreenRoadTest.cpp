/*
 * Walks the whole way a player takes, from the main menu through the mod screen to the music
 * player, with the buttons pressed by name. The long test builds on its own earlier steps: the
 * subscription made in the list is what apply loads, and the enlarged library is what the player
 * later runs through. The other two tests cover a refused permission and a screen closed while its
 * logos are still loading. Settle stands wherever decoded pictures or songs must have arrived
 * before the next check.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ModFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Image.h"
#include "game/data/LoadData.h"
#include "game/mod_screens/ModResourceManager.h"
#include "game/mod_screens/RenderMusicPacks.h"
#include "game/mods/MusicData.h"
#include "tests/support/Shots.h"

namespace {

using Assets::Script::Mod::MusicPacks::ModResourceManager;
using Assets::Script::Mod::MusicPacks::MusicData;
using Assets::Script::Mod::MusicPacks::RenderMusicPacks;
using engine::testing::Driver;

void Shot(Driver& d, const std::string& name) { testsupport::ShotIfAsked(d, "SHELL_SHOTS_DIR", name); }

// Gives -1 when the container is not found, which keeps a missing list apart from an empty one.
// Children marked as destroyed are left out, as they may still be in the list.
int Rows(Driver& d, const char* container, const std::string& name) {
    engine::Node* list = d.find(container);
    if (!list) return -1;
    int n = 0;
    for (const auto& c : list->children())
        if (!c->destroyed() && c->name() == name) ++n;
    return n;
}

TEST(ModScreenRoad, ReadSubscribeApplyAndPlayTheExampleModFromTheMainMenu) {
    engine::LogCapture log;
    modtest::DataFolder data;
    data.InstallExample();
    modtest::Permission permission(true);
    Driver d;
    modtest::OpenMainMenu(d);
    // Taken before any mod is applied; the checks further down use it as the index of the first
    // song from the mod.
    const std::size_t builtIn = MusicData::Instance().songLibrary.size();
    ASSERT_GT(builtIn, 0u);

    // ---- the mod screen opens empty; reading lists the example once, twice pressed
    EXPECT_FALSE(d.shown("ModScreen"));
    EXPECT_TRUE(d.shown("ModButton"));
    EXPECT_TRUE(d.shown("MusicButton"));
    Shot(d, "MainMenu");
    ASSERT_TRUE(d.click("ModButton"));
    EXPECT_TRUE(d.shown("ModScreen"));
    EXPECT_EQ(Rows(d, "Content", "mod"), 0);
    ASSERT_TRUE(d.click("ReadModsButton"));
    ASSERT_TRUE(d.click("ReadModsButton"));  // while the logo still loads
    auto* screen = d.find("ModScreen")->GetComponent<ModResourceManager>();
    ASSERT_NE(screen, nullptr);
    modtest::Settle(d);
    ASSERT_TRUE(screen->isRendering);
    ASSERT_TRUE(d.click("ReadModsButton"));  // after the drawing
    // Looks inside the mod screen because the music panel has a node named "Content" too.
    engine::Node* modList = d.find("ModScreen")->Find("Content");
    ASSERT_NE(modList, nullptr);
    ASSERT_EQ(modList->childCount(), 1u);
    engine::Node* row = modList->child(0);
    EXPECT_EQ(row->name(), "mod");
    EXPECT_TRUE(row->activeInHierarchy());
    EXPECT_EQ(d.text("序号"), "0");
    EXPECT_EQ(d.text("Mod名称"), modtest::kExample);
    EXPECT_EQ(d.text("Mod制作人"), "小林工作室");
    auto* logo = row->Find("ModLogo图片")->GetComponent<engine::Image>();
    ASSERT_TRUE(logo->sprite);
    EXPECT_EQ(logo->sprite->width, 128);
    EXPECT_TRUE(log.Contains("有权限了"));
    // Three slashes belong to the URL form and the fourth is the one that starts an absolute path.
    EXPECT_TRUE(log.Contains("Loading image from URL: file:////"));
    Shot(d, "ModListRead");

    // ---- on, off, on: one subscription; the faces follow
    ASSERT_TRUE(d.click("Switch"));
    EXPECT_TRUE(d.shown("On"));
    ASSERT_TRUE(d.click("Switch"));
    EXPECT_FALSE(d.shown("On"));
    EXPECT_TRUE(d.shown("Off"));
    ASSERT_TRUE(d.click("Switch"));
    ASSERT_EQ(screen->subscribeMods.size(), 1u);
    Shot(d, "ModList");

    // ---- apply: both songs decode off the main thread and join the library
    ASSERT_TRUE(d.click("ApplyModsButton"));
    modtest::Settle(d);
    ASSERT_TRUE(log.Contains("Song library loaded for mod: " + modtest::kExample));
    // A reference, not a copy, so the later checks read the library as it is then.
    const auto& library = MusicData::Instance().songLibrary;
    ASSERT_EQ(library.size(), builtIn + 2);
    for (std::size_t i = builtIn; i < library.size(); ++i) EXPECT_NE(library[i].audioClip, nullptr) << library[i].name;
    EXPECT_TRUE(log.Contains("订阅的mod个数：1"));
    ASSERT_TRUE(d.click("CloseModsButton"));
    EXPECT_FALSE(d.shown("ModScreen"));

    // ---- back to the mod screen: the same one row, still subscribed; reading again draws nothing new
    ASSERT_TRUE(d.click("ModButton"));
    EXPECT_TRUE(d.shown("ModScreen"));
    // The rows were kept while the screen was closed, so this press finds the list already drawn.
    ASSERT_TRUE(d.click("ReadModsButton"));
    d.advance(100);
    EXPECT_EQ(modList->childCount(), 1u);
    EXPECT_TRUE(d.shown("On"));
    EXPECT_EQ(screen->subscribeMods.size(), 1u);
    ASSERT_TRUE(d.click("CloseModsButton"));
    EXPECT_FALSE(d.shown("ModScreen"));

    // ---- the player has played since the menu opened; its rows jump to a song
    auto* player = d.find("MusicPlayer")->GetComponent<RenderMusicPacks>();
    auto* source = d.find("MusicPlayer")->GetComponent<engine::AudioSource>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->output, "Music");
    ASSERT_TRUE(d.click("MusicButton"));
    EXPECT_TRUE(d.shown("MusicPanel"));
    engine::Node* songs = d.find("MusicPanel")->Find("Content");
    // The two songs just applied are in the library but get no rows, so the count is builtIn and
    // not builtIn + 2.
    ASSERT_EQ(songs->childCount(), builtIn) << "rows for the songs there were when the player started";
    EXPECT_EQ(songs->child(1)->name(), "音乐1");
    EXPECT_EQ(d.text("音乐1"), library[1].name);
    ASSERT_TRUE(d.click("音乐1"));
    // A second click on the same row must neither move on nor switch off: the index stays 1.
    ASSERT_TRUE(d.click("音乐1"));
    EXPECT_EQ(player->currentClipIndex, 1);
    EXPECT_EQ(source->clip, library[1].audioClip);
    Shot(d, "MusicPlayer");
    ASSERT_TRUE(d.click("CloseMusicButton"));
    EXPECT_FALSE(d.shown("MusicPanel"));
    EXPECT_TRUE(source->isPlaying()) << "the music goes on behind the closed panel";

    // ---- the loop reaches the mod's songs, which have no rows
    d.advance(static_cast<int64_t>(library[1].audioClip->length() * 1000) + 50);
    // The next index wraps at the size of the whole library, mod songs included: with four songs,
    // 2 % 4 is 2.
    EXPECT_EQ(player->currentClipIndex, 2 % static_cast<int>(library.size()));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ModResourceManager"));
}

// The permission is asked for when the screen opens. The two presses on the read button in between
// ask for nothing, which is why the count ends at 2 and not higher.
TEST(ModScreenRoad, RefusedPermissionShowsNoRowsAndAsksAgainOnEachOpening) {
    engine::LogCapture log;
    modtest::DataFolder data;
    data.InstallExample();
    modtest::Permission permission(false);
    Driver d;
    modtest::OpenMainMenu(d);
    ASSERT_TRUE(d.click("ModButton"));
    EXPECT_EQ(permission.stand_in.requests, 1);
    EXPECT_EQ(permission.stand_in.lastRequested, "android.permission.READ_EXTERNAL_STORAGE");
    ASSERT_TRUE(d.click("ReadModsButton"));
    ASSERT_TRUE(d.click("ReadModsButton"));
    // Waits long enough for a late row to appear, so the check for none means more than that
    // nothing was drawn yet.
    d.advance(500);
    EXPECT_EQ(d.find("ModScreen")->Find("Content")->childCount(), 0u);
    EXPECT_FALSE(log.Contains("有权限了"));
    ASSERT_TRUE(d.click("CloseModsButton"));
    ASSERT_TRUE(d.click("ModButton"));
    EXPECT_EQ(permission.stand_in.requests, 2);
}

}  // namespace

namespace {

TEST(ModScreenRoad, ClosingWhileTheLogosLoadAndReadingAgainDrawsEachModOnce) {
    engine::LogCapture log;
    modtest::DataFolder data;
    data.InstallExample();
    // Uses the logo in the example's folder, which is allowed because the path stays within the
    // mod folder, so both rows must get a picture.
    data.Write("乙.mod", R"({"name": "乙", "producer": "某人", "logoPath": "晴空音乐包/logo.png"})");
    modtest::Permission permission(true);
    Driver d;
    modtest::OpenMainMenu(d);
    ASSERT_TRUE(d.click("ModButton"));
    // Declared after the driver, so when an ASSERT leaves the test early the workers are released
    // before the driver is destroyed.
    modtest::PoolHold hold;  // the logos cannot answer before the screen closes
    ASSERT_TRUE(d.click("ReadModsButton"));
    ASSERT_TRUE(d.click("CloseModsButton"));  // and closing waits for no decoder
    // Must come before Settle, which waits for the workers to go idle; held work would not end.
    hold.Release();
    modtest::Settle(d);
    ASSERT_TRUE(d.click("ModButton"));
    auto* screen = modtest::ModScreen(d);
    ASSERT_NE(screen, nullptr);
    // The first reading was dropped on closing, so its logos finishing later must not mark the
    // list as drawn.
    EXPECT_FALSE(screen->isRendering);
    engine::Node* rows = d.find("ModScreen")->Find("Content");
    EXPECT_EQ(rows->childCount(), 0u);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Failed to load image")) << "the dropped reading answers nobody";
    ASSERT_TRUE(d.click("ReadModsButton"));
    modtest::Settle(d);
    ASSERT_TRUE(screen->isRendering);
    ASSERT_EQ(rows->childCount(), 2u);
    // The dropped reading must leave no entries behind either: 2 and not 4.
    EXPECT_EQ(screen->modInfos.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(rows->child(i)->activeInHierarchy());
        EXPECT_TRUE(rows->child(i)->Find("ModLogo图片")->GetComponent<engine::Image>()->sprite) << i;
    }
}

}  // namespace
