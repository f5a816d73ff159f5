/*
 * Checks the score rules in the order a comic meets them: the parts that add up to the e-book
 * audit score, the window set around that score, the daily drift inside the window, the split into
 * three star rows, and the printed volume's rating and sales-day score. Parts are read from the
 * current player and comic, so tests fill those in first. The window lives in static fields of
 * E_BookScore and is shared by its instances. Scripted draws replace chance, and a script must
 * hold its draws in the order the rules take them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "RulesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/rules/E_BookScore.h"
#include "game/rules/PhysicalBookScore.h"
#include "game/rules/ScoreUtility.h"

namespace {

class ScoreRulesTest : public RulesFixture {
protected:
    // The fifth attribute is a decoy, since the score uses the first four.
    void SetAttributes(int a0, int a1, int a2, int a3) {
        Player().Attributes = {{"画技", a0}, {"故事", a1}, {"分镜", a2}, {"想象力", a3}, {"速度", 40}};
    }
};

TEST_F(ScoreRulesTest, AttributePartIsTheMeanOfTheFirstFourScaledTo50) {
    SetAttributes(60, 70, 80, 90);
    E_BookScore score;
    // The mean of 60 to 90 is 75, and half of it 37.5; counting the fifth attribute would give 68
    // and 34.
    EXPECT_DOUBLE_EQ(score.PlayerAttributeCalculations(), 37.5);
}

TEST_F(ScoreRulesTest, KnowledgePartBands) {
    struct Case {
        int points, chapters, multiplier, expected;
    };
    // With q = points / chapters and c the multiplier, q = 30 reaches 1.5c and earns 10, while
    // 29.9 falls short and earns 5. Zero chapters give 0 instead of a division by zero, except in
    // the last row, where c is 0 as well and q = 0 meets the top limit.
    const Case cases[] = {
        {300, 10, 20, 10}, {290, 10, 20, 5}, {299, 10, 20, 5}, {100, 10, 20, 2},
        {90, 10, 20, 0},   {300, 0, 20, 0},  {0, 0, 0, 10},
    };
    E_BookScore score;
    for (const auto& c : cases) {
        Comic().KnowledgePoints = c.points;
        Comic().worldInput = c.chapters;
        Comic().scalePairing.costMultiplier = c.multiplier;
        EXPECT_EQ(score.CalculateComicScore(), c.expected) << c.points << "/" << c.chapters << " c=" << c.multiplier;
    }
}

TEST_F(ScoreRulesTest, PairingPartUsesTheFirstMatchOrHalfThePercentage) {
    E_BookScore score;
    MappingTable theme{4, "校园"};
    // Id 4 is not in the list, so the part is half of 15. In the next line id 4 appears twice and
    // the first wins: 0.8 * 15 = 12, not 0.1 * 15. Empty lists count as unmatched.
    EXPECT_DOUBLE_EQ(score.CalculateCollocation(theme, {0.8, 0.3}, {1, 2}, 15), 7.5);
    EXPECT_DOUBLE_EQ(score.CalculateCollocation(theme, {0.8, 0.3, 0.1}, {4, 2, 4}, 15), 12.0);
    EXPECT_DOUBLE_EQ(score.CalculateCollocation(theme, {}, {}, 10), 5.0);
}

TEST_F(ScoreRulesTest, PairingIdWithoutMatchValueCountsAsUnmatched) {
    engine::LogCapture log;
    E_BookScore score;
    // Id 2 is found at index 1, but the value list ends at index 0, so the part falls back to half
    // of 10 instead of reading past the end.
    EXPECT_DOUBLE_EQ(score.CalculateCollocation(MappingTable{2, "x"}, {0.9}, {1, 2}, 10), 5.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no match value"));
}

TEST_F(ScoreRulesTest, WeightedScoreRefusesBadLists) {
    E_BookScore score;
    try {
        score.CalculateScore({1, 2}, {1.0}, 50);
        // Reached only if nothing was thrown; FAIL returns from the test and is not caught below.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "属性值列表和权重列表长度必须一致.");
    }
    try {
        // The lengths agree here, so the second check is the one that refuses: 0.5 + 0.4 = 0.9.
        score.CalculateScore({1, 2}, {0.5, 0.4}, 50);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "所有权重之和必须等于1.");
    }
}

TEST_F(ScoreRulesTest, AuditScoreAddsEveryPartAndSetsTheWindow) {
    SetAttributes(60, 70, 80, 90);  // 37.5
    Comic().KnowledgePoints = 300;  // q = 30 >= 1.5c: 10
    Comic().worldInput = 10;
    Comic().scalePairing.costMultiplier = 20;
    Comic().type = {1, "热血"};
    Comic().theme = {2, "校园"};
    Comic().manifestations = {3, "黑白"};
    Comic().typePairing.themes = {2};
    Comic().typePairing.themesValues = {0.8};  // 12
    Comic().typePairing.styleMatchIds = {9};   // absent: 5
    Comic().typePairing.styleMatchValues = {1.0};
    Comic().e_Book.terrace.FavoriteType = {1};    // +5
    Comic().e_Book.terrace.FavoriteThemes = {7};  // +0
    engine::ScriptedRng rng{3};                   // luck 3
    E_BookScore score(rng);
    double s = score.ScoreScoringCalculations();
    // The total is 72.5, so the window runs from 52.5 to 82.5.
    EXPECT_DOUBLE_EQ(s, 37.5 + 10 + 12 + 5 + 5 + 3);
    EXPECT_DOUBLE_EQ(E_BookScore::minScoreUpperLimit, static_cast<float>(s - 20));
    EXPECT_DOUBLE_EQ(E_BookScore::maxScoreUpperLimit, static_cast<float>(s + 10));
    // The comic gets a copy of the window, from which UpdateE_BookScore can restore it later.
    EXPECT_EQ(Comic().minScoreUpperLimit, E_BookScore::minScoreUpperLimit);
    EXPECT_EQ(Comic().maxScoreUpperLimit, E_BookScore::maxScoreUpperLimit);
}

TEST_F(ScoreRulesTest, AuditScoreIsHeldWithin0To100) {
    SetAttributes(100, 100, 100, 100);        // 50
    Comic().scalePairing.costMultiplier = 0;  // q = 0 >= 0: 10
    Comic().type = {0, "a"};
    Comic().theme = {0, "b"};
    Comic().manifestations = {0, "c"};
    Comic().typePairing.themes = {0};
    Comic().typePairing.themesValues = {3.0};  // a broken table: 45
    Comic().typePairing.styleMatchIds = {0};
    Comic().typePairing.styleMatchValues = {1.0};
    // The parts come to 50 + 10 + 45 + 10 + 5 = 120, over the limit. The window is taken from the
    // held score: its lower end is 100 - 20 = 80, where 120 would have given 100.
    engine::ScriptedRng rng{5};
    E_BookScore score(rng);
    EXPECT_DOUBLE_EQ(score.ScoreScoringCalculations(), 100.0);
    EXPECT_DOUBLE_EQ(E_BookScore::minScoreUpperLimit, 80.0);
    EXPECT_DOUBLE_EQ(E_BookScore::maxScoreUpperLimit, 100.0);
}

TEST_F(ScoreRulesTest, ScoreWindowIsMinus20Plus10HeldWithinRange) {
    struct Case {
        double score, lo, hi;
    };
    // 12 - 20 is held at 0 and 95 + 10 at 100, so near either end of the scale the window is
    // narrower than 30.
    const Case cases[] = {{12, 0, 22}, {50, 30, 60}, {95, 75, 100}, {19.5, 0, 29.5}, {92, 72, 100}, {100, 80, 100}};
    E_BookScore score;
    for (const auto& c : cases) {
        score.GenerateThrottlingScore(c.score);
        EXPECT_DOUBLE_EQ(E_BookScore::minScoreUpperLimit, c.lo) << c.score;
        EXPECT_DOUBLE_EQ(E_BookScore::maxScoreUpperLimit, c.hi) << c.score;
    }
    // A score that is not a number gives the window of 0, never NaN ends.
    score.GenerateThrottlingScore(std::nan(""));
    EXPECT_EQ(E_BookScore::minScoreUpperLimit, 0);
    EXPECT_EQ(E_BookScore::maxScoreUpperLimit, 10);
    // The ends go through single precision.
    score.GenerateThrottlingScore(50.1);
    // 60.1 has no exact binary form, so the expected value takes the same rounding; a plain 60.1
    // would not compare equal.
    EXPECT_EQ(E_BookScore::maxScoreUpperLimit, static_cast<double>(static_cast<float>(60.1)));
}

TEST_F(ScoreRulesTest, UpdateLoadsTheWindowFromTheComic) {
    Comic().minScoreUpperLimit = 31;
    Comic().maxScoreUpperLimit = 61;
    // SetUp left the static limits at 0, so 31 and 61 can come only from the comic.
    E_BookScore().UpdateE_BookScore();
    EXPECT_EQ(E_BookScore::minScoreUpperLimit, 31);
    EXPECT_EQ(E_BookScore::maxScoreUpperLimit, 61);
}

// Drift: one draw for rise-or-fall, then the step.
TEST_F(ScoreRulesTest, DriftStepsByKnowledgePartAndStaysInTheWindow) {
    struct Case {
        int knowledgePart;  // set up through KnowledgePoints / worldInput / multiplier
        float start;
        double u;     // rise when below the window's upper end / 100
        double step;  // the scripted step draw
        float expected;
    };
    E_BookScore::minScoreUpperLimit = 30;
    E_BookScore::maxScoreUpperLimit = 60;
    // With the upper end at 60 the draw rises below 0.6. A scripted step outside the permitted
    // range is held to its nearest end, so -3 shows the deepest fall each knowledge part allows.
    // In the last row a rise would have given 46.
    const Case cases[] = {
        {0, 45, 0.1, 0, 46},                        // rise: always 1
        {0, 45, 0.9, -3, 42},                       // fall down to -3
        {2, 45, 0.9, -3, 43},                       // fall at most -2
        {5, 45, 0.9, -3, 44},                       // fall at most -1
        {10, 45, 0.1, 3, 48},                       // rise up to 3
        {10, 45, 0.9, -3, 45},                      // no fall
        {10, 59.5f, 0.1, 3, 60},                    // held at the upper end
        {0, 30, 0.9, -3, 30},                       // held at the lower end
        {0, 45, static_cast<double>(0.6f), 0, 45},  // u = p is a fall
    };
    for (const auto& c : cases) {
        Comic().worldInput = 1;
        Comic().scalePairing.costMultiplier = 2;
        // One chapter makes q equal to the points, and with c = 2 the points 3, 2, 1 and 0 give
        // the parts 10, 5, 2 and 0.
        Comic().KnowledgePoints = c.knowledgePart == 10 ? 3 : c.knowledgePart == 5 ? 2 : c.knowledgePart == 2 ? 1 : 0;
        Comic().e_Book.score = c.start;
        engine::ScriptedRng rng{c.u, c.step};
        E_BookScore score(rng);
        // Guards the setup: with another knowledge part the expected step would mean nothing.
        ASSERT_EQ(score.CalculateComicScore(), c.knowledgePart);
        EXPECT_FLOAT_EQ(score.IncreaseAndDecrease(), c.expected) << "a=" << c.knowledgePart << " u=" << c.u;
    }
}

TEST_F(ScoreRulesTest, DriftWithWindowAt100AlwaysRises) {
    E_BookScore::minScoreUpperLimit = 80;
    E_BookScore::maxScoreUpperLimit = 100;
    Comic().e_Book.score = 90;
    // The chance of a rise is 100 / 100 = 1, which even a draw just under 1 stays below.
    engine::ScriptedRng rng{0.9999999};
    EXPECT_FLOAT_EQ(E_BookScore(rng).IncreaseAndDecrease(), 91);
}

TEST_F(ScoreRulesTest, StarRowsOfTheWorkedExamples) {
    E_BookScore score;
    auto s0 = score.GenerateScores(0, 10);
    EXPECT_EQ(s0[0], 0);
    EXPECT_EQ(s0[1], 0);
    EXPECT_EQ(s0[2], 0);
    auto s9 = score.GenerateScores(9, 10);
    EXPECT_DOUBLE_EQ(s9[0], 3);
    EXPECT_DOUBLE_EQ(s9[1], 3);
    EXPECT_DOUBLE_EQ(s9[2], 3);
    // A total that does not divide evenly leaves unequal rows that still add up: 0.35 + 0.3 + 0.35
    // = 1 and, further down, 2.15 + 2.15 + 2.2 = 6.5.
    auto s1 = score.GenerateScores(1, 10);
    EXPECT_DOUBLE_EQ(s1[0], 0.35);
    EXPECT_DOUBLE_EQ(s1[1], 0.3);
    EXPECT_DOUBLE_EQ(s1[2], 0.35);
    auto s65 = score.GenerateScores(6.5, 10);
    EXPECT_DOUBLE_EQ(s65[0], 2.15);
    EXPECT_DOUBLE_EQ(s65[1], 2.15);
    EXPECT_DOUBLE_EQ(s65[2], 2.2);
}

TEST_F(ScoreRulesTest, StarRowsAlwaysSumToTheScore) {
    E_BookScore score;
    // Counting whole tenths keeps rounding errors from building up over the 1001 totals.
    for (int tenth = 0; tenth <= 1000; ++tenth) {
        double t = tenth / 10.0;
        auto s = score.GenerateScores(t, 10);
        EXPECT_NEAR(s[0] + s[1] + s[2], t, 1e-9) << t;
        // A row may lie up to 1/30 from an even third. A total of 1 reaches that bound, with 0.3
        // against 0.3333, hence the small slack.
        for (double part : s) EXPECT_NEAR(part, t / 3, 1.0 / 30 + 1e-9) << t;
    }
    for (double t : {17.0, 58.0, 77.0}) {
        auto s = score.GenerateScores(t, 10);
        EXPECT_NEAR(s[0] + s[1] + s[2], t, 1e-9) << t;
    }
}

TEST_F(ScoreRulesTest, PairLimitMovesPartsThatDifferTooMuch) {
    E_BookScore score;
    std::array<double, 3> s{10, 0, 0};
    // The array is changed in place, and the total is not kept: 10 becomes 4.
    score.AdjustScores(s, 4);
    // (0,1): 10 - 6 = 4, then 0 + (|4 - 0| - 4) = 0; (0,2) is then within 4.
    EXPECT_DOUBLE_EQ(s[0], 4);
    EXPECT_DOUBLE_EQ(s[1], 0);
    EXPECT_DOUBLE_EQ(s[2], 0);
}

TEST_F(ScoreRulesTest, PhysicalRatingRangeAndError) {
    // The rating is 0.8 times the e-book score plus a draw from -5 to 4, so 100 gives 75 to 84.
    engine::ScriptedRng low{-5}, high{4}, mid{0};
    EXPECT_FLOAT_EQ(PhysicalBookScore(low).CalculatePhysicalBookRating(100), 75);
    EXPECT_FLOAT_EQ(PhysicalBookScore(high).CalculatePhysicalBookRating(100), 84);
    // The earlier generators have used up their single draw, so new ones are needed. For a score
    // of 3, 2.4 + 4 = 6.4, while 2.4 - 5 is held at 0.
    engine::ScriptedRng high2{4};
    EXPECT_FLOAT_EQ(PhysicalBookScore(high2).CalculatePhysicalBookRating(3), 6.4f);
    engine::ScriptedRng low2{-5};
    EXPECT_FLOAT_EQ(PhysicalBookScore(low2).CalculatePhysicalBookRating(3), 0);
    EXPECT_FLOAT_EQ(PhysicalBookScore(mid).CalculatePhysicalBookRating(50), 40);
    // NaN fails every ordered comparison, so a check for values below 0 or above 100 alone would
    // let it through.
    for (double bad : {100.5, -0.1, std::nan("")}) {
        try {
            PhysicalBookScore().CalculatePhysicalBookRating(bad);
            FAIL() << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "电子版评分必须在0到100之间。");
        }
    }
}

TEST_F(ScoreRulesTest, SalesDayScoreDrawsAroundTheVolumeRating) {
    ComicType comic;
    comic.vol = 2;
    comic.signingPhysicalComicBook.scores = {55.7f};
    // The oversized draws are held to the ends of the range, which makes those ends visible: 55.7
    // - 20 and 55.7 + 10, cut to 35 and 65.
    engine::ScriptedRng lowest{-1000}, highest{1000};
    EXPECT_EQ(PhysicalBookScore(lowest).ScoreChange(comic), 35);
    EXPECT_EQ(PhysicalBookScore(highest).ScoreChange(comic), 65);
    comic.vol = 3;
    // Volume 3 uses the second rating, so the index is the volume minus 2. The cut comes after the
    // subtraction and goes toward zero: 10.5 - 20 = -9.5 becomes -9.
    comic.signingPhysicalComicBook.scores = {80, 10.5f};
    engine::ScriptedRng lowest2{-1000}, highest2{1000};
    EXPECT_EQ(PhysicalBookScore(lowest2).ScoreChange(comic), -9);
    EXPECT_EQ(PhysicalBookScore(highest2).ScoreChange(comic), 20);
}

TEST_F(ScoreRulesTest, SalesDayScoreOfAnUnratedVolumeIsSkipped) {
    ComicType comic;
    comic.signingPhysicalComicBook.scores = {60};
    // Volumes 0 and 1 would give a negative index and volume 3 one past the single rating; all
    // three return 0.
    for (int vol : {0, 1, 3}) {
        // A new capture for each volume, so that an earlier message cannot satisfy the check.
        engine::LogCapture log;
        comic.vol = vol;
        EXPECT_EQ(PhysicalBookScore().ScoreChange(comic), 0) << vol;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no physical rating")) << vol;
    }
}

TEST(ScoreUtilityTest, InclusiveBoundsAndEmptyRange) {
    engine::ScriptedRng rng{100, -100, 7};
    ScoreUtility u(rng);
    // Draws of 100 and -100 are held to 3 and 1, so both bounds can be returned.
    EXPECT_EQ(u.ScoresRandom(1, 3), 3);
    EXPECT_EQ(u.ScoresRandom(1, 3), 1);
    EXPECT_EQ(u.ScoresRandom(1, 0), 1);  // consumes nothing
    EXPECT_EQ(rng.Remaining(), 1u);
    engine::SystemRng real;
    ScoreUtility r(real);
    bool seen[3] = {};
    // With 300 draws the chance of missing one of three values is negligible. The two assertions
    // also keep v + 3 inside the array.
    for (int i = 0; i < 300; ++i) {
        int v = r.ScoresRandom(-3, -1);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, -1);
        seen[v + 3] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

}  // namespace
