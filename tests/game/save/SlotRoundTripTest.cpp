// A restore over a game that differs from the saved one in every value a
// slot holds: each value must come back, none may stay from the game the
// restore replaced.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "game/save/SaveManger.h"
#include "game/state/EntityBooksData.h"
#include "game/state/JsonData.h"
#include "game/state/PublishingHouseData.h"

namespace {

using Assets::Script::Save::SaveManger;
using savetest::Json;

// Keys whose values the reader checks against the game's own lists or rules.
const std::set<std::string> kPictures = {"cover", "img", "logo", "Avatar"};
const std::set<std::string> kEnums = {"Sex", "characterStatus", "roleWorkStatus", "comicStart"};

// Every value of `slot` made over for game `g` (0 or 1): the two games
// share no value anywhere, and each stays within what the reader takes.
void Vary(Json& value, const std::string& key, int g, int& leaf, const std::vector<std::string>& pictures) {
    ++leaf;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) Vary(it.value(), it.key(), g, leaf, pictures);
    } else if (value.is_array()) {
        for (auto& item : value) Vary(item, key, g, leaf, pictures);
    } else if (value.is_boolean()) {
        value = g == 0;
    } else if (value.is_string() || value.is_null()) {
        if (kPictures.count(key)) value = pictures[static_cast<std::size_t>(g)];
        else if (key == "Timer") value = g == 0 ? "2025-3-4-9:00" : "2024-1-1-8:00";
        else value = std::string(g == 0 ? "甲" : "乙") + std::to_string(leaf);
    } else if (kEnums.count(key) || key == "id") {
        value = g;
    } else if (key == "costMultiplier") {
        value = 30 + g;
    } else if (key == "word") {
        value = 2 + g;
    } else if (key == "MaxPhysical") {
        value = 90 + g;
    } else if (key == "Physical") {
        value = 40.5 + g;
    } else if (value.is_number_float()) {
        value = 1 + leaf % 50 + g + 0.25;  // within every range, not a whole number
    } else {
        value = 1 + leaf % 50 + g;
    }
}

// The paths where the two values are equal.
void Equal(const Json& a, const Json& b, const std::string& path, std::vector<std::string>& out) {
    if (a.is_structured() && a.type() == b.type() && a.size() == b.size()) {
        if (a.is_object()) {
            for (auto it = a.begin(); it != a.end(); ++it)
                if (b.contains(it.key())) Equal(it.value(), b[it.key()], path + "." + it.key(), out);
        } else {
            for (std::size_t i = 0; i < a.size(); ++i) Equal(a[i], b[i], path + "[" + std::to_string(i) + "]", out);
        }
        return;
    }
    if (a == b) out.push_back(path);
}

class SlotRoundTripTest : public savetest::SaveHubTest {
protected:
    // A game with something in every list: one finished comic, one queued
    // volume, two ratings on each comic, five attributes.
    static Json Shape() {
        auto& comic = savetest::Comic();
        comic.name = "形";
        comic.signingPhysicalComicBook.scores = {1, 2};
        auto other = std::make_shared<ComicType>(comic);
        ComicData::Instance().historyComic = {other};
        Assets::Script::EntityBooksSystem::EntityBooksData::Instance().waitingSale = {
            std::make_shared<ComicType>(comic)};
        return SlotOfState();
    }
    bool Restore(const std::string& name) { return Loader()->LoadSaveData(SlotPath(name)); }
};

TEST_F(SlotRoundTripTest, ARestoreOverAGameDifferentInEveryValueBringsBackEveryValue) {
    const auto& avatars = Assets::Script::Gamer::AvatarData::Instance().AvatarList;
    ASSERT_GE(avatars.size(), 2u);
    ASSERT_GE(JsonData::Instance().Terraces.size(), 2u);
    ASSERT_GE(Assets::Script::Publishing_house::PublishingHouseData::Instance().publishingHouses.size(), 2u);
    const Json shape = Shape();
    Json games[2] = {shape, shape};
    for (int g = 0; g < 2; ++g) {
        int leaf = 0;
        Vary(games[g], "", g, leaf, avatars);
    }
    std::vector<std::string> same;
    Equal(games[0], games[1], "", same);
    ASSERT_TRUE(same.empty()) << "the two games share " << same.front();

    // The saved game, as play would hold it, saved through the writer.
    WriteSlot("first", games[0].dump());
    ASSERT_TRUE(Restore("first"));
    ASSERT_EQ(SaveManger().SaveData(SlotPath("saved")), SaveManger::Outcome::Saved);
    const std::string saved = savetest::StateText();
    EXPECT_EQ(Json::parse(saved), games[0]);

    // Another game everywhere, then the slot back over it.
    WriteSlot("other", games[1].dump());
    ASSERT_TRUE(Restore("other"));
    same.clear();
    Equal(Json::parse(savetest::StateText()), Json::parse(saved), "", same);
    ASSERT_TRUE(same.empty()) << "the game restored over keeps " << same.front();
    ASSERT_TRUE(Restore("saved"));
    EXPECT_EQ(savetest::StateText(), saved);
}

}  // namespace
