// The shipped content through the game's own start-up pass: everything loads,
// nothing is logged as an error, and the lists line up with their tables.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/content/Content.h"
#include "game/data/LoadData.h"

namespace content {
namespace {

using Assets::Script::Little_Assistant;
using Assets::Script::Gamer::AvatarData;
using Assets::Script::Mod::MusicPacks::MusicData;
using Assets::Script::Publishing_house::PublishingHouseData;

// Run fills the six holders declared here from the shipped assets, and the checks then compare
// lists that come from different files but are used together. A table can be sound by itself and
// still fail here.
TEST(ShippedStartupPass, LoadsEveryTablePictureAndSongWithoutAnError) {
    JsonData json;
    ImageData images;
    AvatarData avatars;
    PublishingHouseData houses;
    Little_Assistant assistants;
    MusicData music;
    // The capture must be in place before Run, or errors logged during the pass would be missed.
    engine::LogCapture log;
    LoadData(Assets(), LoadData::Targets{json, images, avatars, houses, assistants, music}).Run();

    // Only entries at error level fail the test, and each one is printed with its own text.
    for (const auto& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;

    // The lists share one element type, so their addresses can go through a single loop.
    for (const auto* list : {&json.TypesMappingTables, &json.ThemeMappingTables, &json.ManifestationsMappingTables,
                             &json.ScaleMappingTables, &json.Auditors, &json.ComicMedias, &json.AnimeMedias,
                             &json.TV_DramaMedias, &json.FilmMedias})
        EXPECT_FALSE(list->empty());
    for (const auto* list : {&json.ReviewComments_NegativeReviews, &json.ReviewComments_NeutralEvaluation,
                             &json.ReviewComments_PositiveReviews, &json.AudienceReviews_NegativeReviews,
                             &json.AudienceReviews_NeutralEvaluation, &json.AudienceReviews_PositiveReviews})
        EXPECT_GE(list->size(), 12u);
    // Pairing rows are taken by the id of the chosen type or scale, so a shorter pairing list
    // would be indexed past its end.
    EXPECT_EQ(json.TypePairings.size(), json.TypesMappingTables.size());
    EXPECT_EQ(json.ScalePairs.size(), json.ScaleMappingTables.size());
    EXPECT_FALSE(json.Reads.empty());
    EXPECT_FALSE(json.Learns.empty());
    EXPECT_FALSE(json.Orders.empty());
    EXPECT_FALSE(json.PlayerGamerDatas.empty());
    // Must hold before the next line reaches through the optional.
    ASSERT_TRUE(json.forbiddenWords.has_value());
    EXPECT_GE(json.forbiddenWords->words.size(), 20u);

    // One logo per row, in row order: readers index them by the row's id.
    EXPECT_EQ(images.Terrace.size(), json.Terraces.size());
    // A count that differs would shift or cut off the logos that readers look up by row id.
    EXPECT_EQ(houses.publishingHouseLogos.size(), houses.publishingHouses.size());
    EXPECT_EQ(assistants.littleAssistantDatas.size(), assistants.little_Assistants.size());
    EXPECT_GE(avatars.AvatarList.size(), 2u);
    EXPECT_GE(images.Cover.size(), 8u);
    EXPECT_GE(images.CharactersRun.size(), 6u);
    // An exact count, unlike the minimums above: the icons stand for morning, afternoon and the
    // rest, and the two home pictures for the two sexes, so each position has a fixed meaning.
    EXPECT_EQ(images.HoursIcons.size(), 3u);
    EXPECT_EQ(images.Home.size(), 2u);
    for (const auto* sprites : {&images.Terrace, &images.CharactersRun, &images.HoursIcons, &images.Home,
                                &houses.publishingHouseLogos, &assistants.little_AssistantsImg})
        for (const auto& s : *sprites) {
            // A null sprite ends the test, as the next message reads its path. Being non-null is
            // not enough, though: a slot holding the shared placeholder also fails.
            ASSERT_TRUE(s);
            EXPECT_NE(s, engine::PlaceholderSprite()) << s->path;
        }

    // Six is two packs of three songs, the least that the music pack test accepts.
    ASSERT_GE(music.songLibrary.size(), 6u);
    for (const auto& song : music.songLibrary) EXPECT_TRUE(song.audioClip) << song.name;
}

}  // namespace
}  // namespace content
