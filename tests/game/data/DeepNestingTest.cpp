/*
 * Feeds JSON nested far beyond the reader's limit of 256 levels to three consumers: the start-up
 * pass, the scene manager and a direct parse of a mod. The pass and the scene manager log the
 * refusal and keep what they had, while the direct parse throws to its caller. A shared builder
 * makes the deep texts, and the captured log shows which reader turned each one down.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/mods/ModOption.h"
#include "tests/game/data/LoaderFixture.h"

namespace {

// A text nested a hundred thousand deep (about 200 KB) is refused by its
// reader before any tree is built: the game logs it and goes on.
std::string Deep(const std::string& before, const std::string& after) {
    // The brackets balance and the callers close what they open, so depth is the one thing wrong
    // with these texts.
    return before + std::string(100000, '[') + std::string(100000, ']') + after;
}

class DeepNestingTest : public ::testing::Test {
protected:
    void SetUp() override { engine::AudioDevice::Ensure(); }
    engine::LogCapture log;
};

TEST_F(DeepNestingTest, StartUpPassRefusesADeepPackAndADeepTableAndGoesOn) {
    struct Case {
        const char* file;
        std::string text;
        const char* logged;
    };
    // The deep pack is an extra file beside the good ones, while the two tables overwrite fixture
    // files.
    const Case cases[] = {
        {"Music packs/00_deep.json", Deep(R"({"name": "深", "crookedNames": )", "}"), "Music packs/00_deep"},
        {"Data/Terrace.json", Deep("[", "]"), "Failed to load JSON data."},
        {"Data/MappingTables.json", Deep(R"({"Types": )", "}"), "Failed to load types JSON data."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The capture lives as long as the test, so without this the depth line of the first case
        // would satisfy the check in the later ones.
        log.Clear();
        LoaderFixture f("deep");
        f.Write(c.file, c.text);
        f.RunPass();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nested deeper than 256 levels"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        // The rest of the pass still ran: songs of the good packs, phone games.
        EXPECT_EQ(f.music.songLibrary.size(), 3u);
        EXPECT_EQ(f.json.PlayerGamerDatas.size(), 2u);
    }
}

TEST_F(DeepNestingTest, ADeepLayoutOrModIsRefusedAndTheSceneStays) {
    std::map<std::string, std::string> layouts{{"scenes/Good", R"([{"name":"Kept"}])"},
                                               {"scenes/Deep", Deep(R"([{"name":"A","rect":)", "}]")}};
    // The reader holds the local map by reference, so it has to be taken out again before the test
    // returns.
    engine::SceneManager::SetLayoutReader([&](const std::string& path) -> std::optional<std::string> {
        auto it = layouts.find(path);
        return it == layouts.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    // A good scene must be current first, or there would be nothing to show that the refused load
    // left it in place.
    ASSERT_TRUE(engine::SceneManager::LoadNow("Good"));
    EXPECT_FALSE(engine::SceneManager::LoadNow("Deep"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "assets/scenes/Deep.json refused: nested deeper than 256"));
    EXPECT_EQ(engine::SceneManager::Current(), "Good");
    EXPECT_NE(engine::SceneManager::Find("Kept"), nullptr);
    engine::SceneManager::Reset();
    engine::SceneManager::SetLayoutReader({});

    using Assets::Script::Mod::MusicPacks::ModOption;
    EXPECT_THROW(engine::json::Parse<ModOption>(Deep(R"({"type": )", "}")), engine::json::ReadError);
}

}  // namespace
