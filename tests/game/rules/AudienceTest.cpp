/*
 * Holds the audience formulas to worked numbers: the base audience, its growth per tick, and the
 * share of a gain that becomes subscribers or fans. Several methods take part of their input from
 * the current comic and the player, so the tests set those fields before the call. Results are
 * whole counts that are cut off, not rounded, and stop at a limit where they would overflow.
 */
#include <gtest/gtest.h>

#include <limits>

#include "RulesFixture.h"
#include "engine/core/Random.h"
#include "game/rules/AudienceCountingSystem.h"

namespace {

using AudienceTest = RulesFixture;

TEST_F(AudienceTest, BaseAudienceOfTheWorkedExamples) {
    struct Case {
        float score, character;
        int expected;
    };
    // The result does not simply rise with the score: 35 with character 3 gives 90, while 20 with
    // character 2 gives 2168. A character of 0.8 gives nobody even at a score of 80.
    const Case cases[] = {{80, 3, 43182}, {35, 3, 90}, {100, 5, 250000}, {20, 2, 2168}, {80, 0.8f, 0}};
    AudienceCountingSystem audience;
    for (const auto& c : cases)
        EXPECT_EQ(audience.InitBasicAudience(c.score, c.character), c.expected) << c.score << ", " << c.character;
}

TEST_F(AudienceTest, BaseAudienceSaturatesInsteadOfOverflowing) {
    AudienceCountingSystem audience;
    EXPECT_EQ(audience.InitBasicAudience(100, 1e6f), std::numeric_limits<int>::max());
}

TEST_F(AudienceTest, GrowthPerTickFromBaseAudienceAndFans) {
    // This is the base audience of the first worked example, score 80 and character 3, so the
    // growth follows on from it.
    Comic().e_Book.basicAudience = 43182;
    AudienceCountingSystem audience;
    EXPECT_EQ(audience.AddAudienceCounting(3, 80), 331);
    Player().Fans = 12345;
    // 12345 fans add just 2 to the 331 of a player without them.
    EXPECT_EQ(audience.AddAudienceCounting(3, 80), 333);
}

TEST_F(AudienceTest, GrowthPerTickIsCappedAt500000) {
    // Both inputs sit at the largest int, so the cap has to hold without an overflow on the way to
    // it.
    Comic().e_Book.basicAudience = std::numeric_limits<int>::max();
    Player().Fans = std::numeric_limits<int>::max();
    AudienceCountingSystem audience;
    EXPECT_EQ(audience.AddAudienceCounting(10, 100), 500000);
}

TEST_F(AudienceTest, InfluenceFactorIsTwoLogisticCurves) {
    AudienceCountingSystem audience;
    // Each curve is at its midpoint here, and 0.5 times 0.5 is 0.25.
    EXPECT_FLOAT_EQ(audience.ComputeInfluenceFactor(0.5f, 50), 0.25f);
    EXPECT_LT(audience.ComputeInfluenceFactor(0.5f, 0), 0.25f);
    EXPECT_GT(audience.ComputeInfluenceFactor(3, 80), 0.76f);
}

TEST_F(AudienceTest, SubscribersAndFansAreTheScoreShareOfTheGain) {
    AudienceCountingSystem audience;
    // 331 times 0.8 is 264.8, cut to 264; 331 times 0.795 is 263.1, cut to 263.
    EXPECT_EQ(audience.ResubscriptionReat(80, 331), 264);
    EXPECT_EQ(audience.PowderTransferRate(79.5f, 331), 263);
    Comic().e_Book.numberViewers = 1001;
    EXPECT_EQ(audience.ResubscriptionInit(50), 500);
    Comic().e_Book.numberViewers = std::numeric_limits<int>::max();
    // A full share of the largest int must come back unchanged; a float would round it up past the
    // int range.
    EXPECT_EQ(audience.ResubscriptionInit(100), std::numeric_limits<int>::max());
}

TEST_F(AudienceTest, FormulasNoScreenCallsYet) {
    AudienceCountingSystem audience;
    EXPECT_FLOAT_EQ(audience.ComputeGrowthFactor(100), 1);
    EXPECT_FLOAT_EQ(audience.AudienceCountingScore(35, true), 0);
    EXPECT_FLOAT_EQ(audience.AudienceCountingScore(35, false), 1);
    EXPECT_FLOAT_EQ(audience.AudienceCountingScoreMapping(40, true), 0.4f);
    // The flag picks one of two complementary shares: 40 gives 0.4 with it and 0.6 without.
    EXPECT_FLOAT_EQ(audience.AudienceCountingScoreMapping(40, false), 0.6f);
    EXPECT_FLOAT_EQ(audience.ComputeReductionFactor(0, 0), 0);
    Comic().e_Book.basicAudience = 1000;
    EXPECT_EQ(audience.DecreaseAudienceCounting(100, 1), 981);  // 1 - e^-4
    // The draw of 0.9 lands on the growing side, so the result equals AddAudienceCounting for the
    // same base audience.
    engine::ScriptedRng grow{0.9};
    Comic().e_Book.basicAudience = 43182;
    EXPECT_EQ(AudienceCountingSystem(grow).IncreaseDecreasePreferences(3, 80), 331);
}

}  // namespace

namespace {

TEST(AudienceCountTest, CountsSaturateAtThe32BitLimits) {
    // The true sum, 2147484000, is 353 above the limit.
    EXPECT_EQ(AudienceCountingSystem::AddSaturated(2147483000, 1000), 2147483647);
    EXPECT_EQ(AudienceCountingSystem::AddSaturated(-2147483000, -1000), -2147483647 - 1);
    EXPECT_EQ(AudienceCountingSystem::AddSaturated(10, 5), 15);
}

}  // namespace
