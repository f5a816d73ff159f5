/*
 * Checks how a score turns into a review text: a first draw picks the tone with odds that depend
 * on the score band, and a second picks an entry from that tone's list. Scripted random numbers
 * fix both draws, so the returned text shows which path was taken.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/rules/ReviewGenerator.h"

namespace {

class ReviewGeneratorTest : public ::testing::Test {
protected:
    // One entry in each of these two lists makes the returned text identify the tone; the positive
    // list has two so that the index draw can be seen.
    std::vector<Comments> negative{{0, "差"}};
    std::vector<Comments> neutral{{0, "中"}};
    std::vector<Comments> positive{{0, "好1"}, {1, "好2"}};
};

TEST_F(ReviewGeneratorTest, ToneOddsByBand) {
    struct Case {
        float score;
        double u;
        const char* expected;
    };
    // Below 30 the tone is negative up to 0.7 and neutral up to 0.9; in the middle band the limits
    // are 0.2 and 0.8, above 70 they are 0.1 and 0.3.
    const Case
        cases[] =
            {
                {29.9f, 0.69, "差"},  {29.9f, 0.71, "中"},  {29.9f, 0.89, "中"},   {29.9f, 0.91, "好1"},
                {30, 0.19, "差"},     {30, 0.21, "中"},     {30, 0.79, "中"},      {30, 0.81, "好1"},
                {70, 0.21, "中"},  // 70 / 100 in single precision lies below 0.7
                {70.01f, 0.09, "差"}, {70.01f, 0.11, "中"}, {70.01f, 0.31, "好1"},
            };
    for (const auto& c : cases) {
        engine::ScriptedRng rng{c.u, 0};
        ReviewGenerator generator(rng);
        generator.InitReviewGenerator(&negative, &neutral, &positive);
        EXPECT_EQ(generator.GenerateReview(c.score, 100), c.expected) << c.score << " u=" << c.u;
    }
}

TEST_F(ReviewGeneratorTest, LogsTheTone) {
    // The script is read in pairs of tone and index: at score 50, 0.0 is negative, 0.5 neutral and
    // 0.99 positive.
    engine::ScriptedRng rng{0.0, 0, 0.5, 0, 0.99, 0};
    ReviewGenerator generator(rng);
    generator.InitReviewGenerator(&negative, &neutral, &positive);
    engine::LogCapture log;
    generator.GenerateReview(50, 100);
    generator.GenerateReview(50, 100);
    generator.GenerateReview(50, 100);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "生成了差评"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "生成了中评评"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "生成了好评"));
}

TEST_F(ReviewGeneratorTest, EmptyOrMissingTableGivesTheFallback) {
    std::vector<Comments> none;
    // One tone draw for each of the two calls; the fallback needs no index draw.
    engine::ScriptedRng rng{0.99, 0.99};
    ReviewGenerator generator(rng);
    generator.InitReviewGenerator(&negative, &neutral, &none);
    EXPECT_EQ(generator.GenerateReview(90, 100), "No reviews available.");
    generator.InitReviewGenerator(&negative, &neutral, nullptr);
    EXPECT_EQ(generator.GenerateReview(90, 100), "No reviews available.");
}

TEST_F(ReviewGeneratorTest, DrawsAnyEntryOfTheList) {
    engine::ScriptedRng rng{1, 0};
    ReviewGenerator generator(rng);
    EXPECT_EQ(generator.GetRandomReview(&positive), "好2");
    EXPECT_EQ(generator.GetRandomReview(&positive), "好1");
    EXPECT_EQ(generator.GetRandomReview(&negative), "差");
}

TEST_F(ReviewGeneratorTest, KeepsTheListsByReference) {
    engine::ScriptedRng rng{0.99, 2};
    ReviewGenerator generator(rng);
    generator.InitReviewGenerator(&negative, &neutral, &positive);
    // Added after the lists were handed over, yet index 2 finds it: the generator keeps pointers,
    // so the lists must outlive it.
    positive.push_back({2, "好3"});
    EXPECT_EQ(generator.GenerateReview(90, 100), "好3");
}

}  // namespace
