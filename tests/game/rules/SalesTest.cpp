/*
 * Covers the sale of a printed comic from both sides: the price and buyer numbers that SalesSystem
 * works out, and the author's share under the publishing house contract. The sale writes its price
 * into the current comic, while the share is computed from a contract built by the test or,
 * through SplitIntoMappings, from the current comic.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "engine/core/Log.h"
#include "game/rules/PublishingHouseDivideInto.h"
#include "game/rules/SalesSystem.h"

namespace {

using SalesTest = RulesFixture;

TEST_F(SalesTest, PriceAndBaseBuyersAtTheStartOfASale) {
    struct Case {
        float score;
        int fans;
        float capability;
        float price;
        int base;
    };
    // The price equals the score, and the base is 2% of fans times capability: 1000 * 0.6 * 0.02 =
    // 12.
    const Case cases[] = {{72.5f, 1000, 0.6f, 72.5f, 12}, {80, 5000, 0.9f, 80, 90}, {50, 100, 0.5f, 50, 1}};
    for (const auto& c : cases) {
        SalesSystem sales;
        sales.InitSalesSystem(c.score, c.fans, c.capability);
        EXPECT_FLOAT_EQ(Comic().signingPhysicalComicBook.bookPrice, c.price) << c.score;
        EXPECT_EQ(sales._basicBuyNumers, c.base) << c.score;
    }
}

TEST_F(SalesTest, RatingZeroGivesPriceZeroAndNoBuyers) {
    engine::LogCapture log;
    SalesSystem sales;
    // 5000 fans at 0.9 would give 90 buyers, but a price of 0 sets the base to 0 as well.
    sales.InitSalesSystem(0, 5000, 0.9f);
    EXPECT_EQ(Comic().signingPhysicalComicBook.bookPrice, 0);
    EXPECT_EQ(sales._basicBuyNumers, 0);
    EXPECT_TRUE(log.Contains("priced 0"));
}

TEST_F(SalesTest, DailyBuyersFromTheDayScore) {
    SalesSystem sales;
    sales._basicBuyNumers = 90;
    // The day score is a percentage on top of the base: 90 * 2 = 180 at 100, and 90 * 0.9 = 81 at
    // -10.
    EXPECT_EQ(sales.GeneratedData(100), 180);
    EXPECT_EQ(sales.GeneratedData(0), 90);
    EXPECT_EQ(sales.GeneratedData(-10), 81);
}

TEST_F(SalesTest, UpdataPriceWritesTheCurrentComic) {
    SalesSystem().UpdataPrice(33);
    EXPECT_EQ(Comic().signingPhysicalComicBook.bookPrice, 33);
}

class ShareTest : public RulesFixture {
protected:
    // Builds a comic carrying just the contract terms, ratings and sales that the share depends
    // on; with nothing sold, the sales term drops out.
    ComicType Contract(float starting, float max, float capability, std::vector<float> ratings, float sold = 0) {
        ComicType comic;
        comic.signingPhysicalComicBook.publishingHouse.startingDivide = starting;
        comic.signingPhysicalComicBook.publishingHouse.maxDivide = max;
        comic.signingPhysicalComicBook.publishingHouse.issuanceCapability = capability;
        comic.signingPhysicalComicBook.scores = std::move(ratings);
        comic.signingPhysicalComicBook.bookSalesValue = sold;
        return comic;
    }
};

TEST_F(ShareTest, ShareStaysWithinTheHouseBounds) {
    PublishingHouseDivideInto divide;
    // The raw formula gives 3.4025 and 53.4025 here: far above the promised 35%.
    EXPECT_FLOAT_EQ(divide.CalculateDivide(Contract(0.1f, 0.35f, 0.6f, {60, 70})), 0.35f);
    // Sales of 1000 add 0.2 * 1000 = 200 to t, and 0.25 * 200 = 50 to the raw share.
    EXPECT_FLOAT_EQ(divide.CalculateDivide(Contract(0.1f, 0.35f, 0.6f, {60, 70}, 1000)), 0.35f);
    // Inside the bounds the formula stands: t = 0.2 + 0.07 + 0.02 + 0.12.
    EXPECT_FLOAT_EQ(divide.CalculateDivide(Contract(0.1f, 0.35f, 0.6f, {1})), 0.1f + 0.25f * 0.41f);
    // Equal bounds leave no room between them, so the share is 0.2 whatever the ratings.
    EXPECT_FLOAT_EQ(divide.CalculateDivide(Contract(0.2f, 0.2f, 0.9f, {90, 10})), 0.2f);
}

TEST_F(ShareTest, TheRatingTermIsTheMeanOfTheVolumeRatings) {
    // Small ratings keep the share inside the bounds, so a sum would show:
    // mean 1.5 gives t = 0.3 + 0.21, a sum of 3 would give t = 0.6 + 0.21.
    EXPECT_FLOAT_EQ(PublishingHouseDivideInto().CalculateDivide(Contract(0.1f, 0.35f, 0.6f, {1, 2})),
                    0.1f + 0.25f * 0.51f);
    // The mean of 1 and 3 is 2, so the rating term is 2 and t = 0.4 + 0.21; a sum would give 3 and
    // t = 0.81.
    Comic() = Contract(0.1f, 0.35f, 0.6f, {1, 3});
    Comic().e_Book.score = 1;  // rating term 1 + 0.5 * 2
    EXPECT_FLOAT_EQ(SalesSystem().SplitIntoMappings(), 0.1f + 0.25f * 0.61f);
}

TEST_F(ShareTest, NoRatingsKeepsTheStartingShare) {
    engine::LogCapture log;
    // An empty list has no mean to divide out, so the contract's starting share is returned
    // unchanged.
    EXPECT_FLOAT_EQ(PublishingHouseDivideInto().CalculateDivide(Contract(0.15f, 0.35f, 0.6f, {})), 0.15f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no volume rated"));
}

TEST_F(ShareTest, SplitIntoMappingsAddsTheEbookScore) {
    // A single rating of 0 still counts as rated, unlike an empty list.
    Comic() = Contract(0.1f, 0.35f, 0.6f, {0});
    Comic().e_Book.score = 1;  // rating term 1 + 0.5 * 0
    EXPECT_FLOAT_EQ(SalesSystem().SplitIntoMappings(), 0.1f + 0.25f * 0.41f);
}

}  // namespace
