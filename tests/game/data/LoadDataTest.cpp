/*
 * Runs the whole start-up pass over a small copied content folder and checks what lands in the
 * holders and in the log. Each test damages its own copy first, then calls RunPass, because
 * changes made after the index is built come too late for that pass. The common thread is that one
 * bad file costs its own data and the later steps still run. Pictures and songs differ here: a bad
 * picture keeps its position as a placeholder, a bad song drops out of the library.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/picture/Sprite.h"
#include "tests/game/data/LoaderFixture.h"

namespace {

// Keeps library order, so comparing the result checks the order of packs and songs as well as
// which songs were loaded.
std::vector<std::string> SongNames(const LoaderFixture& f) {
    std::vector<std::string> names;
    for (const auto& s : f.music.songLibrary) names.push_back(s.name);
    return names;
}

class LoadDataTest : public ::testing::Test {
protected:
    void SetUp() override { engine::AudioDevice::Ensure(); }
    engine::LogCapture log;
};

TEST_F(LoadDataTest, FillsEveryHolderFromCompleteContent) {
    LoaderFixture f("complete");
    f.RunPass();
    EXPECT_EQ(f.json.TypesMappingTables.size(), 2u);
    EXPECT_EQ(f.json.ThemeMappingTables.size(), 1u);
    EXPECT_EQ(f.json.ManifestationsMappingTables.size(), 2u);
    EXPECT_EQ(f.json.ScaleMappingTables.size(), 1u);
    EXPECT_EQ(f.json.TypePairings.size(), 2u);
    // Reading single fields as well as row counts shows that the columns were converted and not
    // just that the rows exist.
    EXPECT_EQ(f.json.ScalePairs[0].costMultiplier, 15);
    EXPECT_EQ(f.json.Terraces.size(), 3u);
    EXPECT_EQ(f.json.FilmMedias[0].name, "影");
    EXPECT_EQ(f.json.AudienceReviews_PositiveReviews.size(), 2u);
    EXPECT_EQ(f.json.Learns[0].attributeIndex, 2);
    EXPECT_EQ(f.json.Orders[0].addMoney, 50);
    ASSERT_TRUE(f.json.forbiddenWords.has_value());
    EXPECT_EQ(f.json.forbiddenWords->words.size(), 2u);
    EXPECT_EQ(f.json.PlayerGamerDatas.size(), 2u);
    EXPECT_TRUE(f.json.PlayerGamerDatas[1].isAd);

    EXPECT_EQ(f.avatars.AvatarList, (std::vector<std::string>{"Role/Avatar/01_man", "Role/Avatar/02_woman"}));
    EXPECT_EQ(f.images.Cover, (std::vector<std::string>{"Books/Cover/01", "Books/Cover/02"}));
    ASSERT_EQ(f.images.Terrace.size(), 3u);
    EXPECT_EQ(f.images.Terrace[1]->path, "Terrace/b");
    ASSERT_EQ(f.houses.publishingHouseLogos.size(), 2u);
    EXPECT_EQ(f.houses.publishingHouseLogos[1]->path, "PublishingHouse/y");
    EXPECT_EQ(f.images.CharactersRun.size(), 2u);
    EXPECT_EQ(f.images.HoursIcons.size(), 3u);
    EXPECT_EQ(f.images.Home.size(), 2u);
    EXPECT_TRUE(f.images.FullBodyDiagram.empty());

    ASSERT_EQ(f.assistants.littleAssistantDatas.size(), 2u);
    EXPECT_EQ(f.assistants.littleAssistantDatas[1].name, "墨墨");
    // The assistant's row and its portrait are joined by position: row 1 must hold the very sprite
    // at index 1 of the portrait list.
    EXPECT_EQ(f.assistants.littleAssistantDatas[1].VerticalPainting, f.images.LittleAssistant_VerticalPainting[1]);

    EXPECT_EQ(SongNames(f), (std::vector<std::string>{"一", "二", "三"}));  // pack order, then listing order
    for (const auto& s : f.music.songLibrary) EXPECT_NE(s.audioClip, nullptr);
    EXPECT_TRUE(log.Contains("Song library loaded for mod: 甲包"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(LoadDataTest, MissingKeyLeavesOnlyItsTableEmpty) {
    LoaderFixture f("key");
    // Scale is left out altogether, while Themes and Manifestations are present but empty. Only
    // the absent key is an error, and the single Types row still arrives.
    f.Write("Data/MappingTables.json", R"({"Types": [{"id": 0, "name": "热血"}], "Themes": [], "Manifestations": []})");
    f.RunPass();
    EXPECT_EQ(f.json.TypesMappingTables.size(), 1u);
    EXPECT_TRUE(f.json.ScaleMappingTables.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to find key 'Scale' in JSON."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load types JSON data."));
    EXPECT_EQ(f.json.Terraces.size(), 3u);  // the pass went on
}

TEST_F(LoadDataTest, MissingLogoKeepsItsPlaceWithAPlaceholder) {
    LoaderFixture f("logo");
    // One picture is removed from each of two lists, the second of three terraces and the first of
    // two logos, so both a middle and a leading gap are covered.
    f.Remove("Terrace/b.png");
    f.Remove("PublishingHouse/x.png");
    f.RunPass();
    ASSERT_EQ(f.images.Terrace.size(), 3u);
    EXPECT_EQ(f.images.Terrace[0]->path, "Terrace/a");
    // Table rows and pictures are matched by index. If the missing b were skipped, c would slide
    // from index 2 to 1 and be shown for the wrong row.
    EXPECT_EQ(f.images.Terrace[1], engine::PlaceholderSprite());
    EXPECT_EQ(f.images.Terrace[2]->path, "Terrace/c");
    ASSERT_EQ(f.houses.publishingHouseLogos.size(), 2u);
    EXPECT_EQ(f.houses.publishingHouseLogos[0], engine::PlaceholderSprite());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load image: Terrace/b"));
}

TEST_F(LoadDataTest, UnreadableFolderImageKeepsItsPosition) {
    LoaderFixture f("folder");
    // The file is still there to be listed, but it has no picture header, so the pass itself puts
    // the placeholder at index 1 and 03 stays at index 2.
    f.Write("HoursIcons/02.png", "not a picture");
    f.RunPass();
    ASSERT_EQ(f.images.HoursIcons.size(), 3u);
    EXPECT_EQ(f.images.HoursIcons[1], engine::PlaceholderSprite());
    EXPECT_EQ(f.images.HoursIcons[2]->path, "HoursIcons/03");
    EXPECT_EQ(f.images.Home.size(), 2u);  // later steps still ran
    EXPECT_EQ(f.music.songLibrary.size(), 3u);
}

TEST_F(LoadDataTest, MissingTablesAreLoggedAndThePassGoesOn) {
    LoaderFixture f("tables");
    f.Remove("Data/Media.json");
    f.Remove("Data/Forbidden words.json");
    f.Remove("Data/Terrace.json");
    f.Remove("Data/LittleAssistant.json");  // portraits without rows
    f.RunPass();
    EXPECT_FALSE(f.json.forbiddenWords.has_value());
    EXPECT_TRUE(f.json.Auditors.empty());
    EXPECT_TRUE(f.json.Terraces.empty());
    // The terrace pictures are still in the folder, but their paths come from the table, so
    // without rows no picture is loaded.
    EXPECT_TRUE(f.images.Terrace.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load JSON data: Data/Forbidden words"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load JSON data."));
    // The portraits remain while their rows are gone. The two lists can't be paired by index, so
    // the joined list stays empty instead of being filled in part.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Lists are not of equal length."));
    int mediaLines = 0;
    // The comparison yields 0 or 1, so the sum counts exact matches. The media file holds five
    // lists and each is requested by itself, which gives five identical lines for one missing
    // file.
    for (const auto& e : log.Entries()) mediaLines += e.text == "Failed to load JSON data: Data/Media";
    EXPECT_EQ(mediaLines, 5);
    EXPECT_TRUE(f.assistants.littleAssistantDatas.empty());
    // songs and phone games still load
    EXPECT_EQ(f.music.songLibrary.size(), 3u);
    EXPECT_EQ(f.json.PlayerGamerDatas.size(), 2u);
    EXPECT_EQ(f.avatars.AvatarList.size(), 2u);
}

TEST_F(LoadDataTest, PackWithAMissingSongAndABrokenPack) {
    LoaderFixture f("packs");
    // Unlike a picture, a missing song leaves no placeholder: the library shrinks from three to
    // two and 二 moves to the front.
    f.Remove("Music packs/甲包/一.ogg");
    // This pack is added beside the good ones, and its parse error must not stop the packs that
    // are still to be read.
    f.Write("Music packs/00_broken.json", "{ this is not json");
    f.RunPass();
    EXPECT_EQ(SongNames(f), (std::vector<std::string>{"二", "三"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load official music: Music packs/甲包/一"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Music packs/00_broken"));
    EXPECT_TRUE(log.Contains("Song library loaded for mod: 乙包"));
    EXPECT_EQ(f.json.PlayerGamerDatas.size(), 2u);
}

TEST_F(LoadDataTest, AnotherRunAppendsWhereThePassAppends) {
    // The component guards this (once per process); the pass itself appends.
    LoaderFixture f("twice");
    f.RunPass();
    // The second pass gets a new resource store and a new loader but the same holders, which
    // belong to the fixture.
    f.RunPass();
    // Pictures and songs are appended, 3 + 3 = 6, while the terrace table is replaced and stays at
    // 3. After a second pass rows and pictures no longer have equal counts, which is why a repeat
    // has to be kept out by the caller.
    EXPECT_EQ(f.images.Terrace.size(), 6u);
    EXPECT_EQ(f.json.Terraces.size(), 3u);
    EXPECT_EQ(f.music.songLibrary.size(), 6u);
}

}  // namespace
