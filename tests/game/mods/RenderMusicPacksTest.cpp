/*
 * Plays a song library on the test driver's clock and checks which index is current as songs end,
 * rows are clicked or the library grows. Start fills the shared MusicData library, builds the
 * player node and runs one frame, so it must come before any other step of a test. Afterwards the
 * tests change the same library directly, and the player is expected to notice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/mod_screens/RenderMusicPacks.h"
#include "game/mods/MusicData.h"

namespace {

using namespace Assets::Script::Mod::MusicPacks;
using engine::testing::Driver;

// A song whose clip lasts `seconds` by the engine clock; no audio for 0.
Crooked Song(const std::string& name, double seconds) {
    Crooked c;
    c.name = name;
    // The clip gets no sample bytes, just a length, which is what the tests measure against. For 0
    // seconds the pointer stays null, and that is what makes a song silent.
    if (seconds > 0) c.audioClip = std::make_shared<engine::AudioClip>(name, std::vector<unsigned char>{}, seconds);
    return c;
}

// The player on a node of its own, with a row template and a row list.
class MusicPlayer : public ::testing::Test {
protected:
    void Start(std::vector<Crooked> songs) {
        // The library is a singleton that outlives a test, so it is replaced as a whole, and
        // before the player exists.
        MusicData::Instance().songLibrary = std::move(songs);
        engine::Node& node = engine::SceneManager::Root().AddChild("Player");
        source = &node.AddComponent<engine::AudioSource>();
        engine::Node& templ = node.AddChild("Row");
        templ.AddComponent<engine::Button>();
        templ.AddChild("Label").AddComponent<engine::Text>();
        templ.SetActive(false);
        list = &node.AddChild("List");
        player = &node.AddComponent<RenderMusicPacks>();
        // The references are set before d.frame(), the first frame in which the player runs.
        player->melody = templ.ref();
        player->ListSongs = list->ref();
        player->audioSource = source;
        d.frame();
    }
    // Needs a library with songs in it, as the index is used unchecked.
    const Crooked& Playing() const { return library()[static_cast<std::size_t>(player->currentClipIndex)]; }
    const std::vector<Crooked>& library() const { return MusicData::Instance().songLibrary; }
    std::size_t Warnings(const std::string& text) const {
        std::size_t n = 0;
        // The bool adds 1 for each warning line that contains the text, so repeated lines are
        // counted one by one.
        for (const auto& e : log.Entries())
            n += e.level == engine::LogLevel::Warning && e.text.find(text) != std::string::npos;
        return n;
    }

    engine::LogCapture log;
    Driver d;
    // Plain pointers into the scene: the nodes own these objects, not the fixture.
    engine::AudioSource* source = nullptr;
    engine::Node* list = nullptr;
    RenderMusicPacks* player = nullptr;
};

TEST_F(MusicPlayer, RowsForEverySongAndTheLoopWrapsPastASilentOne) {
    Start({Song("甲", 1), Song("无声", 0), Song("丙", 1)});
    ASSERT_EQ(list->childCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list->child(i)->name(), "音乐" + std::to_string(i));
        EXPECT_EQ(list->child(i)->Find("Label")->GetComponent<engine::Text>()->text(), library()[i].name);
    }
    EXPECT_EQ(player->currentClipIndex, 0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->loop);
    // The first song lasts 1000 ms, so at 990 ms it is still current. By 1050 ms it has ended and
    // the index has gone from 0 over the silent 1 to 2.
    d.advance(990);
    EXPECT_EQ(player->currentClipIndex, 0);
    d.advance(60);
    EXPECT_EQ(player->currentClipIndex, 2) << "the silent song is passed over a frame later";
    EXPECT_EQ(source->clip, library()[2].audioClip);
    EXPECT_TRUE(source->isPlaying());
    d.advance(1000);
    EXPECT_EQ(player->currentClipIndex, 0) << "after the last song the first";
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(player->resting());
}

TEST_F(MusicPlayer, ChoosingRowsSwitchesAtOnceAndSkipsNoSongAfterwards) {
    Start({Song("a", 1), Song("b", 1), Song("c", 1), Song("d", 1)});
    d.advance(300);
    // The list ends with row 2 twice, so choosing the song that is already current is covered too.
    for (int row : {2, 0, 2, 2}) {
        ASSERT_TRUE(d.click("音乐" + std::to_string(row)));
        EXPECT_EQ(player->currentClipIndex, row);
        EXPECT_EQ(source->clip, library()[static_cast<std::size_t>(row)].audioClip);
        EXPECT_TRUE(source->isPlaying());
    }
    const int64_t chosen = d.now();
    // Nothing moves the clock after chosen is read, so this is 1000 - 0 - 20 = 980 ms, just short
    // of the end of "c". The next 60 ms cross it.
    d.advance(1000 - (d.now() - chosen) - 20);
    EXPECT_EQ(Playing().name, "c");
    d.advance(60);
    EXPECT_EQ(Playing().name, "d");
    d.advance(1000);
    EXPECT_EQ(Playing().name, "a");
    // A watcher left over from an earlier choice would move the index at its own time and skip a
    // song.
    EXPECT_EQ(engine::RoutineRunner::Instance().CountFor(*player), 1u) << "one watcher at a time";
}

TEST_F(MusicPlayer, ALibraryWithoutAudioRestsUntilItGrowsOrARowIsChosen) {
    Start({Song("x", 0), Song("y", 0), Song("z", 0)});
    d.advance(200);
    EXPECT_TRUE(player->resting());
    EXPECT_EQ(Warnings("the player rests"), 1u);
    // The test does not fix where the player comes to rest, just that the index stays there.
    const int resting = player->currentClipIndex;
    d.advance(5000);
    EXPECT_EQ(player->currentClipIndex, resting);
    EXPECT_EQ(Warnings("the player rests"), 1u) << "one line, no spinning";

    // The player is not told about the new song; it has 50 ms to see that the library grew.
    MusicData::Instance().songLibrary.push_back(Song("新", 1));
    d.advance(50);
    EXPECT_FALSE(player->resting());
    EXPECT_EQ(Playing().name, "新");
    EXPECT_TRUE(source->isPlaying());

    // Row 0 is silent, so the search goes 0, 1, 2 and stops at 3, where the new song is. It finds
    // audio, so no second warning is due.
    ASSERT_TRUE(d.click("音乐0"));
    d.advance(100);
    EXPECT_EQ(Playing().name, "新") << "from the chosen silent row on to the one with audio";
    EXPECT_EQ(Warnings("the player rests"), 1u);
}

TEST_F(MusicPlayer, AnEmptyLibraryAtStartStaysSilent) {
    Start({});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No music clips assigned."));
    EXPECT_EQ(list->childCount(), 0u);
    // Starting empty is not the same as resting: a song added later neither starts the player nor
    // gets a row.
    MusicData::Instance().songLibrary.push_back(Song("后来", 1));
    d.advance(1000);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip, nullptr);
    EXPECT_EQ(list->childCount(), 0u);
}

}  // namespace
