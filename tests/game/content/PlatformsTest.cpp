// E-book platforms and publishing houses.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/content/Content.h"
#include "game/state/PublishingHouseType.h"
#include "game/state/Terrace.h"

namespace content {
namespace {

using Assets::Script::Publishing_house::PublishingHouseType;

TEST(ShippedPlatforms, EveryPlatformHasALogoStarsShareFavouritesAndText) {
    // The favourites below are ids into these tables. Ids are positions there, so the table sizes
    // give the valid range: with 8 types, 0 to 7 are allowed.
    Choices c = LoadChoices();
    auto rows = Rows<Terrace>(Table("Data/Terrace"), "Terrace");
    EXPECT_GE(rows.size(), 4u);
    ExpectIdsArePositions(rows, "Terrace");
    ExpectDistinctTexts(Texts(rows, [](const Terrace& t) { return t.Name; }), "Terrace.Name");
    // Two platforms may not share a logo path, just as they may not share a name.
    ExpectDistinctTexts(Texts(rows, [](const Terrace& t) { return t.img; }), "Terrace.img");
    for (const Terrace& t : rows) {
        SCOPED_TRACE(t.Name);
        ImageExists(t.img, "Terrace.img");
        // Whole stars count for the base audience; the card has five star images.
        EXPECT_GE(t.Character, 1.0f);
        EXPECT_LE(t.Character, 5.0f);
        EXPECT_GT(t.Brokerage, 0.0f);
        // The share lies strictly between 0 and 1, so neither side of the split is ever left with
        // nothing.
        EXPECT_LT(t.Brokerage, 1.0f);
        EXPECT_FALSE(t.FavoriteType.empty());
        EXPECT_FALSE(t.FavoriteThemes.empty());
        // The id is cast against an int size so that a negative id is caught by the first
        // comparison instead of wrapping to a large number.
        for (int id : t.FavoriteType) EXPECT_TRUE(id >= 0 && id < int(c.types.size())) << id;
        for (int id : t.FavoriteThemes) EXPECT_TRUE(id >= 0 && id < int(c.themes.size())) << id;
        EXPECT_FALSE(t.Synopsis.empty());
    }
}

TEST(ShippedPlatforms, EveryHouseHasALogoAndSoundTerms) {
    auto rows = Rows<PublishingHouseType>(Table("Data/PublishingHouse"), "PublishingHouse");
    EXPECT_GE(rows.size(), 4u);
    ExpectIdsArePositions(rows, "PublishingHouse");
    ExpectDistinctTexts(Texts(rows, [](const PublishingHouseType& h) { return h.name; }), "PublishingHouse.name");
    ExpectDistinctTexts(Texts(rows, [](const PublishingHouseType& h) { return h.logo; }), "PublishingHouse.logo");
    for (const auto& h : rows) {
        SCOPED_TRACE(h.name);
        ImageExists(h.logo, "PublishingHouse.logo");
        EXPECT_FALSE(h.description.empty());
        EXPECT_GT(h.issuanceCapability, 0.0f);
        EXPECT_LE(h.issuanceCapability, 1.0f);
        EXPECT_GT(h.buyout, 0);
        EXPECT_GT(h.startingDivide, 0.0f);
        // This chain keeps 0 < startingDivide <= maxDivide < 1. Equal values are allowed and leave
        // no room between the opening share and the highest one.
        EXPECT_LE(h.startingDivide, h.maxDivide);
        EXPECT_LT(h.maxDivide, 1.0f);
    }
    // A house is chosen only when one can carry the comic's score / 100; with
    // a capability of 1 every score up to 100 gets an offer.
    float best = 0;
    for (const auto& h : rows) best = std::max(best, h.issuanceCapability);
    // Each capability is held to at most 1 above, so this asks for at least one house at exactly
    // 1. With 0.9 as the best, a score of 95 would need 0.95 and find no house.
    EXPECT_GE(best, 1.0f);
}

}  // namespace
}  // namespace content
