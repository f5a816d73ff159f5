/*
 * Checks song loading and the parsing of mod options. A built-in pack is read through the resource
 * store and answers inside the LoadAll call, while songs in a mod folder are decoded as audio
 * requests whose results arrive once the main thread's queue is drained. The fixture captures the
 * log, so a test can compare the delivered list with the messages explaining why a song was
 * dropped or came without audio.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mp3Request.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/json/Fields.h"
#include "engine/res/Resources.h"
#include "game/mods/ModOption.h"
#include "game/mods/MusicLoad.h"

using namespace Assets::Script::Mod::MusicPacks;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Names(const std::vector<Crooked>& songs) {
    std::vector<std::string> n;
    for (const auto& s : songs) n.push_back(s.name);
    return n;
}

// Decoding finishes elsewhere and hands its result to the main-thread queue, so both counts must
// reach zero. The last Drain runs work posted after the loop's final check.
void DrainAudioRequests() {
    // At most 2000 rounds of 2 ms, about four seconds of sleep: a request that never finishes ends
    // in a failed assertion instead of a hang.
    for (int i = 0; i < 2000 && (engine::PendingAudioRequests() > 0 || engine::MainThread::Pending() > 0); ++i) {
        engine::MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    engine::MainThread::Drain();
}

class MusicLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own thread plays the main thread, because it is the one that calls Drain
        // later.
        engine::MainThread::MarkCurrent();
        engine::AudioDevice::Ensure();
    }
    // Declared before the store, so it is built first and destroyed last.
    engine::LogCapture log;
    engine::Resources store{fs::path(CC_FIXTURES_DIR) / "data" / "minimal"};
};

TEST_F(MusicLoadTest, BuiltInPackAnswersAtOnceWithoutItsMissingSong) {
    MusicLoad load(store);
    // The optional tells "not answered" apart from "answered with an empty list".
    std::optional<std::vector<Crooked>> songs;
    load.LoadAll({"一", "丢失", "二"}, "Music packs/甲包", true, [&](std::vector<Crooked> s) { songs = s; });
    // Nothing was drained before this check, so the callback must have run inside LoadAll.
    ASSERT_TRUE(songs);
    // Three names go in and two songs come out: the one not found is dropped and the others keep
    // their order.
    EXPECT_EQ(Names(*songs), (std::vector<std::string>{"一", "二"}));
    EXPECT_NE((*songs)[0].audioClip, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load official music: Music packs/甲包/丢失"));
    EXPECT_TRUE(log.Contains("音乐路径名：Music packs/甲包/一"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "3"));
}

// With no names the callback is not called at all, not even with an empty list, so a caller must
// not wait for it.
TEST_F(MusicLoadTest, EmptyNameListNeverAnswers) {
    MusicLoad load(store);
    bool answered = false;
    load.LoadAll({}, "Music packs/甲包", true, [&](auto) { answered = true; });
    EXPECT_FALSE(answered);
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().text, "0");
}

// A temporary mod folder that lives as long as the object. Its name holds the object's address, so
// two that are alive together in one process do not share a directory.
class ModFolder {
public:
    ModFolder() {
        dir = fs::temp_directory_path() / ("cc-mod-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(dir);
        const fs::path fixtures(CC_FIXTURES_DIR);
        fs::copy_file(fixtures / "render" / "tone.mp3", dir / "甲.mp3");
        fs::copy_file(fixtures / "render" / "broken.mp3", dir / "坏.mp3");
    }
    ~ModFolder() {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the test program.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_F(MusicLoadTest, ModSongsDecodeFromFilesAndABrokenOneJoinsWithoutAudio) {
    ModFolder mod;
    // Over the size cap (sparse, so cheap to make): refused before it is read.
    std::ofstream(mod.dir / "巨.mp3").close();
    // One byte over the cap is the smallest size that must be refused.
    fs::resize_file(mod.dir / "巨.mp3", MusicLoad::kMaxSongBytes + 1);
    // A song that is a link to a file outside the mod's folder.
    const fs::path outside = mod.dir.string() + "-outside.mp3";
    // This copy lies beside the mod folder, so ModFolder's destructor does not remove it.
    // Overwriting lets the test run even if an earlier run left the file behind.
    fs::copy_file(fs::path(CC_FIXTURES_DIR) / "render" / "tone.mp3", outside, fs::copy_options::overwrite_existing);
    fs::create_symlink(outside, mod.dir / "外.mp3");
    MusicLoad load;
    std::optional<std::vector<Crooked>> songs;
    // Six names, three results: 甲 comes with audio, 坏 and 巨 come with a null clip, and 无, ../甲 and
    // 外 are left out of the list.
    load.LoadAll({"甲", "坏", "无", "../甲", "巨", "外"}, mod.dir.string(), false,
                 [&](std::vector<Crooked> s) { songs = s; });
    DrainAudioRequests();
    // Removed before the assertions, since a failing ASSERT returns from the test at once.
    fs::remove(outside);
    ASSERT_TRUE(songs);
    ASSERT_EQ(songs->size(), 3u) << "甲, and 坏 and 巨 without audio";
    // Songs are matched by name, so no order of arrival is required.
    for (const auto& s : *songs) {
        if (s.name == "甲") EXPECT_NE(s.audioClip, nullptr);
        else EXPECT_EQ(s.audioClip, nullptr);
    }
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Failed to create AudioClip from: " + (mod.dir / "坏.mp3").string()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load music: " + (mod.dir / "坏.mp3").string()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Music file does not exist at: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a plain file name"));
    EXPECT_TRUE(log.Contains("Music loaded: " + (mod.dir / "甲.mp3").string()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Music file is too large (" + std::to_string(MusicLoad::kMaxSongBytes + 1) + " bytes"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load music: " + (mod.dir / "巨.mp3").string()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Music file leads out of its mod folder: " + (mod.dir / "外.mp3").string()));
    // The link's target is a copy of the same playable tone as 甲, so it is refused for where it
    // leads, not for its content.
    EXPECT_FALSE(log.Contains("Music loaded: " + (mod.dir / "外.mp3").string()));
}

TEST_F(MusicLoadTest, MissingModFolderAndNullCallback) {
    MusicLoad load;
    std::optional<std::vector<Crooked>> songs;
    load.LoadAll({"甲"}, "/nonexistent/cc-mod", false, [&](auto s) { songs = s; });
    // Unlike an empty name list, a folder that does not exist is answered, at once and with an
    // empty list.
    ASSERT_TRUE(songs);
    EXPECT_TRUE(songs->empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Music folder does not exist at: /nonexistent/cc-mod"));
    load.LoadMusicFromFile("/nonexistent/a.mp3", nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Callback cannot be null"));
    bool answered = false;
    load.LoadMusicFromFile("/nonexistent/a.mp3", [&](engine::AudioClipPtr c) {
        answered = true;
        EXPECT_EQ(c, nullptr);
    });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "File not found: /nonexistent/a.mp3"));
}

TEST(ModOption, ReadsKeysInAnyCaseAndTypesByNameOrNumber) {
    // "TYPE" fills type and "Name" fills name. In the array "MusicPacks" is matched by name, 2
    // becomes TypePacks and 7 is kept as its number; the unknown key does no harm.
    auto o = engine::json::Parse<ModOption>(
        R"({"Name": "曲包", "TYPE": ["MusicPacks", 2, 7], "crookedNames": ["a"], "unknown": 1})");
    EXPECT_EQ(o.name, "曲包");
    ASSERT_TRUE(o.type);
    EXPECT_EQ(*o.type, (std::vector<ModType>{ModType::MusicPacks, ModType::TypePacks, static_cast<ModType>(7)}));
    // A key that is absent leaves its optional empty, which differs from an empty string.
    EXPECT_FALSE(o.producer.has_value());
    ModOption fresh;
    EXPECT_TRUE(fresh.crookedNames.empty());
    EXPECT_FALSE(fresh.name.has_value());
}

}  // namespace
