/*
 * Follows a finished comic's rewards from calculation to payment. SettlementRewardSystem works out
 * e-book profit, fans and knowledge and refuses bad input by throwing, while RewardDistribution
 * adds the amounts to the player's state and remembers which comics were paid.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "RulesFixture.h"
#include "engine/core/Log.h"
#include "game/rules/RewardDistribution.h"
#include "game/rules/SettlementRewardSystem.h"

namespace {

using SettlementTest = RulesFixture;

// Returns the message of an invalid_argument, or an empty string if nothing was thrown; other
// exception types pass through and fail the test.
template <class F>
std::string ErrorOf(F f) {
    try {
        f();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

TEST_F(SettlementTest, EbookProfitIsTheAuthorsPartOfTheSubscribers) {
    Comic().e_Book.terrace.Brokerage = 0.3f;
    Comic().e_Book.numberSubscribers = 1000;
    SettlementRewardSystem settlement;
    // The platform keeps 30%, leaving 1000 * (1 - 0.3) = 700.
    EXPECT_FLOAT_EQ(settlement.ComputeEBookProfit(), 700);
    EXPECT_FLOAT_EQ(SettlementRewardSystem::eBookProfits, 700);
    // A new object sees the same 700 because the profit is held in a static field.
    EXPECT_FLOAT_EQ(SettlementRewardSystem().ComputeTotalProfit(), 700);
    EXPECT_FLOAT_EQ(settlement.GetProfitsSum(), 700);
    Comic().e_Book.numberSubscribers = 0;
    EXPECT_FLOAT_EQ(settlement.ComputeEBookProfit(), 0);
}

TEST_F(SettlementTest, FanRewardRoundsHalfToEven) {
    struct Case {
        float score;
        int viewers;
        int expected;
    };
    // The row {50, 0} is the tie: 0.5 goes to the even 0, where rounding half up would give 1.
    const Case cases[] = {{80, 1000000, 5}, {100, 0, 1}, {50, 0, 0}, {60, 5000, 3}, {0, 0, 0}};
    SettlementRewardSystem settlement;
    for (const auto& c : cases)
        EXPECT_EQ(settlement.CalculateRewardFans(c.score, c.viewers), c.expected) << c.score << ", " << c.viewers;
}

TEST_F(SettlementTest, KnowledgeRewardIsZeroForEveryScore) {
    SettlementRewardSystem settlement;
    // The points ceiling is 0 as well, so the reward is 0 across the whole valid range.
    for (int s = 0; s <= 100; ++s) {
        EXPECT_EQ(settlement.CalculateDynamicMaxPoints(static_cast<float>(s)), 0) << s;
        EXPECT_EQ(settlement.CalculateRewardPoints(static_cast<float>(s)), 0) << s;
    }
}

TEST_F(SettlementTest, RewardRulesRefuseOutOfRangeInput) {
    SettlementRewardSystem s;
    EXPECT_EQ(ErrorOf([&] { s.CalculateRewardFans(100.5f, 10); }), "Score must be between 0 and 100.");
    EXPECT_EQ(ErrorOf([&] { s.CalculateRewardPoints(-1); }), "Score must be between 0 and 100.");
    // NaN must be refused like a number out of range, although it compares false with both limits.
    EXPECT_EQ(ErrorOf([&] { s.CalculateRewardFans(NAN, 10); }), "Score must be between 0 and 100.");
    EXPECT_EQ(ErrorOf([&] { s.CalculateRewardFans(50, -1); }), "Viewers must be non-negative.");
}

TEST_F(SettlementTest, PaymentsReachThePlayerState) {
    int moneyCalls = 0;
    auto& world = Assets::Script::World::World_Data::Instance();
    auto handle = world._observable.WatchAs<float>("Money", [&](float, float) { ++moneyCalls; });
    SettlementSystem::RewardDistribution pay;
    pay.DistributionMoney(700);
    EXPECT_FLOAT_EQ(Money(), 1700);
    EXPECT_EQ(moneyCalls, 1);
    // The watcher refers to a local, and the world data outlives this test.
    world._observable.Unwatch("Money", handle);
    pay.DistributionKnowledgePoints(3);
    EXPECT_FLOAT_EQ(world.knowledge->Value(), 3);
    Player().Fans = 10;
    pay.DistributionFans(5);
    EXPECT_EQ(Player().Fans, 15);
}

TEST_F(SettlementTest, FansSaturateAndNonNumbersAreRefused) {
    SettlementSystem::RewardDistribution pay;
    Player().Fans = 2147483000;
    // 2147483000 + 1000 does not fit a 32-bit int, so the count stops at the largest value instead
    // of wrapping to a negative one.
    pay.DistributionFans(1000);
    EXPECT_EQ(Player().Fans, 2147483647);
    engine::LogCapture log;
    // Adding infinity or NaN would spoil the balance for good, so both are dropped and the
    // starting 1000 stays.
    pay.DistributionMoney(INFINITY);
    pay.DistributionMoney(NAN);
    EXPECT_FLOAT_EQ(Money(), 1000);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a number"));
}

TEST_F(SettlementTest, AComicIsPaidOnce) {
    auto comic = ComicData::Instance().currentComic;
    SettlementSystem::RewardDistribution pay;
    EXPECT_TRUE(pay.PaySettlement(comic, 700, 5, 0));
    // A second payment changes nothing: money stays at 1000 + 700, and fans at 5 instead of 10.
    EXPECT_FALSE(pay.PaySettlement(comic, 700, 5, 0));
    EXPECT_FLOAT_EQ(Money(), 1700);
    EXPECT_EQ(Player().Fans, 5);
    EXPECT_TRUE(SettlementSystem::RewardDistribution::IsSettled(comic));
    // The next comic is a comic of its own.
    auto next = std::make_shared<ComicType>();
    // The paid mark belongs to the comic, not to the player, so another comic still adds its 10.
    EXPECT_TRUE(pay.PaySettlement(next, 10, 0, 0));
    EXPECT_FLOAT_EQ(Money(), 1710);
}

}  // namespace
