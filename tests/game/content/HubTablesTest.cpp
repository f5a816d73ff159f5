// Study items, little assistants and phone mini-games.
#include <gtest/gtest.h>

#include <set>

#include "game/content/Content.h"
#include "game/state/Learn.h"
#include "game/state/LittleAssistant.h"
#include "game/state/Orders.h"
#include "game/state/PlayerGameData.h"
#include "game/state/Read.h"

namespace content {
namespace {

using Assets::Script::LittleAssistant;
using Assets::Script::app::PlayerGameData;

// A study item is refused when stamina minus its cost falls below 10; a full
// stamina bar is 100.
constexpr int kMostStaminaCost = 90;

// T needs id, text, illustrate, iconPath and exertsStamina; the three study records share these
// names but no base type is asked for, hence a template.
template <class T>
void ExpectStudyRows(const std::vector<T>& rows, const char* tab) {
    SCOPED_TRACE(tab);
    EXPECT_GE(rows.size(), 6u);
    ExpectIdsArePositions(rows, tab);
    ExpectDistinctTexts(Texts(rows, [](const T& r) { return r.text; }), tab);
    for (const T& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_FALSE(r.illustrate.empty());
        // The result can be dropped, since ImageExists records the failure itself and the
        // remaining checks do not depend on the picture.
        ImageExists(r.iconPath, std::string(tab) + ".iconPath");
        EXPECT_GE(r.exertsStamina, 0);
        // At the limit a full bar goes from 100 to 10, which is still accepted. A cost of 91 would
        // leave 9, so the item could not be taken even with a full bar.
        EXPECT_LE(r.exertsStamina, kMostStaminaCost);
    }
}

TEST(ShippedHubTables, StudyTabsHoldSixItemsEachWithIconsAndPlayableNumbers) {
    Json t = Table("Data/IncreaseValue");
    // The whole key list is compared, so an extra tab fails as well as a missing or misspelt one.
    EXPECT_EQ(Keys(t), (std::vector<std::string>{"Read", "Learn", "Orders"}));
    auto reads = Keyed<Read>(t, "Read", "IncreaseValue");
    auto learns = Keyed<Learn>(t, "Learn", "IncreaseValue");
    auto orders = Keyed<Orders>(t, "Orders", "IncreaseValue");
    ExpectStudyRows(reads, "Read");
    ExpectStudyRows(learns, "Learn");
    ExpectStudyRows(orders, "Orders");
    for (const Read& r : reads) {
        EXPECT_GT(r.min, 0) << r.text;
        // Together with min above 0 this keeps max positive too, and the range from min to max is
        // never reversed.
        EXPECT_LE(r.min, r.max) << r.text;
        EXPECT_GE(r.buy, 0) << r.text;
    }
    std::set<int> attributes;
    for (const Learn& l : learns) {
        EXPECT_GT(l.min, 0) << l.text;
        EXPECT_LE(l.min, l.max) << l.text;
        EXPECT_GE(l.buy, 0) << l.text;
        // The range check is what gives the count after the loop its meaning: five distinct values
        // within 0..4 must be all of them, while a stray 5 could hide a gap.
        EXPECT_TRUE(l.attributeIndex >= 0 && l.attributeIndex <= 4) << l.text;
        attributes.insert(l.attributeIndex);
    }
    EXPECT_EQ(attributes.size(), 5u) << "a course for each of the five attributes";
    for (const Orders& o : orders) EXPECT_GT(o.addMoney, 0) << o.text;
}

TEST(ShippedHubTables, AssistantsHaveBadgesBackgroundsAndAPortraitEach) {
    // This file is an object whose single list sits under a key of the same name, so it goes
    // through Keyed; PlayGame below is a bare array and goes through Rows.
    auto rows = Keyed<LittleAssistant>(Table("Data/LittleAssistant"), "LittleAssistant", "LittleAssistant");
    EXPECT_GE(rows.size(), 4u);
    ExpectIdsArePositions(rows, "LittleAssistant");
    ExpectDistinctTexts(Texts(rows, [](const LittleAssistant& a) { return a.name; }), "LittleAssistant.name");
    // One possessed row is enough, and it may stand at any position.
    bool anyPossessed = false;
    for (const auto& a : rows) {
        SCOPED_TRACE(a.name);
        ImageExists(a.levelPath, "levelPath");
        ImageExists(a.bG, "bG");
        anyPossessed = anyPossessed || a.isPossess;
    }
    EXPECT_TRUE(anyPossessed) << "browsing keeps to possessed assistants";
    // The start-up join pairs row i with portrait i of "CutePets" and stops
    // the whole pass when the counts differ.
    EXPECT_EQ(Assets().List("CutePets", engine::AssetKind::Image).size(), rows.size());
}

TEST(ShippedHubTables, PhoneGamesHaveIconsAndGiveStamina) {
    auto rows = Rows<PlayerGameData>(Table("Data/PlayGame"), "PlayGame");
    EXPECT_GE(rows.size(), 4u);
    ExpectIdsArePositions(rows, "PlayGame");
    ExpectDistinctTexts(Texts(rows, [](const PlayerGameData& g) { return g.text; }), "PlayGame.text");
    // Each row sets one of these flags, picked by its isAd, so both end up true only when the
    // table has at least one row of each kind.
    bool plain = false, ad = false;
    for (const auto& g : rows) {
        SCOPED_TRACE(g.text);
        EXPECT_FALSE(g.illustrate.empty());
        ImageExists(g.icon, "PlayGame.icon");
        EXPECT_GT(g.Reply, 0);
        // A full stamina bar is 100, so a single game gives back at most one whole bar.
        EXPECT_LE(g.Reply, 100);
        EXPECT_GE(g.buy, 0);
        (g.isAd ? ad : plain) = true;
    }
    EXPECT_TRUE(plain && ad) << "games with and without a video";
}

}  // namespace
}  // namespace content
