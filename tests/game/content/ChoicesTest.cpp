// The new-comic form's choices and the pairing tables the score rules read.
#include <gtest/gtest.h>

#include <set>

#include "game/content/Content.h"
#include "game/state/ScalePairing.h"
#include "game/state/TypePairing.h"

namespace content {
namespace {

auto Name = [](const MappingTable& m) { return m.name; };

TEST(ShippedChoices, EachTableHasEnoughDistinctEntriesWithIdsAsPositions) {
    Choices c = LoadChoices();
    EXPECT_EQ(Keys(Table("Data/MappingTables")),
              (std::vector<std::string>{"Types", "Themes", "Manifestations", "Scale"}));
    struct Case {
        const char* name;
        const std::vector<MappingTable>& rows;
        std::size_t atLeast;
    };
    for (const Case& k : {Case{"Types", c.types, 8}, Case{"Themes", c.themes, 10},
                          Case{"Manifestations", c.manifestations, 5}, Case{"Scale", c.scales, 3}}) {
        SCOPED_TRACE(k.name);
        EXPECT_GE(k.rows.size(), k.atLeast);
        ExpectIdsArePositions(k.rows, k.name);
        ExpectDistinctTexts(Texts(k.rows, Name), k.name);
    }
}

// Comic creation takes TypePairings[type.id]: one row per type, in type order.
TEST(ShippedChoices, TypePairingsFollowTheTypesWithPairedArraysOfEqualLength) {
    Choices c = LoadChoices();
    auto rows = Rows<TypePairing>(Table("Data/TypePairing"), "TypePairing");
    ASSERT_EQ(rows.size(), c.types.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TypePairing& p = rows[i];
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.name, c.types[i].name);
        ASSERT_EQ(p.styleMatchIds.size(), p.styleMatchValues.size());
        ASSERT_EQ(p.themes.size(), p.themesValues.size());
        EXPECT_FALSE(p.styleMatchIds.empty());
        EXPECT_FALSE(p.themes.empty());
        // Only the first occurrence of an id counts, so a repeat would be dead data.
        std::set<int> styles(p.styleMatchIds.begin(), p.styleMatchIds.end());
        std::set<int> themes(p.themes.begin(), p.themes.end());
        EXPECT_EQ(styles.size(), p.styleMatchIds.size());
        EXPECT_EQ(themes.size(), p.themes.size());
        for (int id : p.styleMatchIds) EXPECT_TRUE(id >= 0 && id < int(c.manifestations.size())) << id;
        for (int id : p.themes) EXPECT_TRUE(id >= 0 && id < int(c.themes.size())) << id;
        // Values weigh a share of the score (15 for the theme, 10 for the
        // manifestation); outside 0..1 the score could leave 0..100.
        for (double v : p.styleMatchValues) EXPECT_TRUE(v >= 0 && v <= 1) << v;
        for (double v : p.themesValues) EXPECT_TRUE(v >= 0 && v <= 1) << v;
    }
}

TEST(ShippedChoices, ScalePairingsFollowTheScalesWithWorkableMultipliers) {
    Choices c = LoadChoices();
    auto rows = Rows<ScalePairing>(Table("Data/ScalePairing"), "ScalePairing");
    ASSERT_EQ(rows.size(), c.scales.size());
    bool reachesPlatformOffer = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(rows[i].name, c.scales[i].name);
        int m = rows[i].costMultiplier;
        EXPECT_GE(m, 5);
        EXPECT_EQ(m % 5, 0) << "a fifth of it is the days of a physical sale";
        EXPECT_LE(m / 5, 5) << "the sales chart has five sale days";
        // The platform's contract offer comes when the chapter counter reaches 15.
        reachesPlatformOffer = reachesPlatformOffer || m >= 15;
    }
    EXPECT_TRUE(reachesPlatformOffer);
}

}  // namespace
}  // namespace content
