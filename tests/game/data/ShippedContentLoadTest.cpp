/*
 * Runs the real loader component once over the shipped content and compares the process-wide
 * holders with the raw files. Counts are taken from the JSON text by a helper that does not go
 * through the loader, so rows the loader drops show up as a difference. Lists that belong together
 * are then checked index by index, and the song library is compared with an order rebuilt from the
 * packs. A second loader at the end must leave the holders as they are.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/json/Fields.h"
#include "engine/picture/Sprite.h"
#include "engine/res/Resources.h"
#include "game/data/LoadData.h"
#include "game/mods/ModOption.h"

namespace {

// Counts the rows of the top-level array, or of the array under the key if one is given. A file
// that can't be read counts as 0.
std::size_t ArrayLength(const std::string& path, const char* key = nullptr) {
    auto text = engine::Resources::Instance().ReadText(path);
    if (!text) return 0;
    auto j = engine::json::Json::parse(*text);
    return key ? j.at(key).size() : j.size();
}

// The real start-up pass over what ships, into the process's own holders.
TEST(ShippedContentLoad, FillsTheHoldersOnceAlignedWithTheirTables) {
    engine::AudioDevice::Ensure();
    LoadData loader;
    loader.Start();
    ASSERT_TRUE(LoadData::HasRunThisProcess());

    const auto& json = JsonData::Instance();
    EXPECT_EQ(json.TypesMappingTables.size(), ArrayLength("Data/MappingTables", "Types"));
    EXPECT_EQ(json.ScaleMappingTables.size(), ArrayLength("Data/MappingTables", "Scale"));
    // Pairings are checked against the types and the scales, not against a file, because there has
    // to be one row for each of them.
    EXPECT_EQ(json.TypePairings.size(), json.TypesMappingTables.size());
    EXPECT_EQ(json.ScalePairs.size(), json.ScaleMappingTables.size());
    EXPECT_EQ(json.Terraces.size(), ArrayLength("Data/Terrace"));
    EXPECT_EQ(json.Auditors.size(), ArrayLength("Data/Media", "Auditors"));
    EXPECT_EQ(json.AudienceReviews_PositiveReviews.size(), ArrayLength("Data/AudienceReviews", "PositiveReviews"));
    EXPECT_EQ(json.Reads.size(), ArrayLength("Data/IncreaseValue", "Read"));
    EXPECT_EQ(json.Learns.size(), ArrayLength("Data/IncreaseValue", "Learn"));  // every shipped row passes its checks
    EXPECT_EQ(json.PlayerGamerDatas.size(), ArrayLength("Data/PlayGame"));
    ASSERT_TRUE(json.forbiddenWords.has_value());
    EXPECT_FALSE(json.forbiddenWords->words.empty());

    const auto& images = ImageData::Instance();
    // Equal sizes are asserted before the loop, since it uses one index for both lists and would
    // otherwise run past the shorter one.
    ASSERT_EQ(images.Terrace.size(), json.Terraces.size());
    // A placeholder or a shifted picture would carry a different path from the one its row names,
    // so this also shows that no terrace picture is missing.
    for (std::size_t i = 0; i < json.Terraces.size(); ++i) EXPECT_EQ(images.Terrace[i]->path, json.Terraces[i].img);
    const auto& houses = Assets::Script::Publishing_house::PublishingHouseData::Instance();
    EXPECT_EQ(houses.publishingHouses.size(), ArrayLength("Data/PublishingHouse"));
    ASSERT_EQ(houses.publishingHouseLogos.size(), houses.publishingHouses.size());
    for (std::size_t i = 0; i < houses.publishingHouses.size(); ++i)
        EXPECT_EQ(houses.publishingHouseLogos[i]->path, houses.publishingHouses[i].logo);
    EXPECT_GE(images.HoursIcons.size(), 3u);
    EXPECT_EQ(images.Home.size(), 2u);
    EXPECT_GE(Assets::Script::Gamer::AvatarData::Instance().AvatarList.size(), 2u);
    EXPECT_FALSE(images.Cover.empty());

    const auto& assistants = Assets::Script::Little_Assistant::Instance();
    // The joined list is built from the rows and the portraits, and entry i must carry the name of
    // row i and the same sprite object as portrait i.
    ASSERT_EQ(assistants.littleAssistantDatas.size(), assistants.little_Assistants.size());
    for (std::size_t i = 0; i < assistants.littleAssistantDatas.size(); ++i) {
        EXPECT_EQ(assistants.littleAssistantDatas[i].name, assistants.little_Assistants[i].name);
        EXPECT_EQ(assistants.littleAssistantDatas[i].VerticalPainting, images.LittleAssistant_VerticalPainting[i]);
    }

    // songs in pack order, each pack in its listed order
    std::vector<std::string> expected;
    // Builds the expected names from the pack files alone. A song that fails to load is left out
    // of the library, so one unreadable shipped song makes the two lists differ.
    for (const auto* e : engine::Resources::Instance().List("Music packs", engine::AssetKind::Text)) {
        auto pack = engine::json::Parse<Assets::Script::Mod::MusicPacks::ModOption>(
            *engine::Resources::Instance().ReadText(e->path));
        for (const auto& n : pack.crookedNames) expected.push_back(n);
    }
    const auto& library = Assets::Script::Mod::MusicPacks::MusicData::Instance().songLibrary;
    std::vector<std::string> names;
    for (const auto& s : library) {
        names.push_back(s.name);
        EXPECT_NE(s.audioClip, nullptr) << s.name;
    }
    EXPECT_EQ(names, expected);

    // A scene that carries the loader again changes nothing.
    const auto logos = images.Terrace.size();
    const auto songs = library.size();
    LoadData again;
    // The guard belongs to the process and not to the object, so even a fresh loader does nothing
    // here. Without it the pictures and songs would be appended a second time.
    again.Start();
    EXPECT_EQ(images.Terrace.size(), logos);
    EXPECT_EQ(library.size(), songs);
    EXPECT_EQ(assistants.littleAssistantDatas.size(), assistants.little_Assistants.size());
}

}  // namespace
