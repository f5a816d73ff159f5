/*
 * Checks the small game helpers one by one: money comparison and change, splitting a total into
 * random parts, rotating a queue in place, and copying fields between unlike structs. Random
 * results are checked by properties that hold for any draw, such as the sum, or exactly when a
 * scripted generator is passed in.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/state/DisplacementTools.h"
#include "game/state/MoneyTools.h"
#include "game/state/PortionsTools.h"
#include "game/state/PropertiesAssignment.h"

using namespace Assets::Script::Utility;
using Assets::Script::World::MoneyTools;

namespace {

TEST(MoneyTools, EqualMoneyCannotBuy) {
    // The comparison is strict, so a price equal to the money is refused. A third argument
    // multiplies the price: 50 times 2 is 100, which 100 cannot buy but 100.5 can.
    EXPECT_FALSE(MoneyTools::IsBuy(100, 100));
    EXPECT_TRUE(MoneyTools::IsBuy(100.5f, 100));
    EXPECT_FALSE(MoneyTools::IsBuy(100, 50, 2));
    EXPECT_TRUE(MoneyTools::IsBuy(100.5f, 50, 2));
    EXPECT_EQ(MoneyTools::DecreaseMoney(10, 30.0f), -20);  // no floor
    // The upper bound is exclusive: a range of 3 to 5 adds 3 or 4.
    float drawn = MoneyTools::AddMoney(0, 3, 5);
    EXPECT_TRUE(drawn == 3 || drawn == 4);
}

TEST(PortionsTools, DistributesWholeNumbersExactly) {
    PortionsTools tools;
    // 5 and 1 are smaller than the 24 parts, so many parts have to stay at zero while the sum
    // still comes out exact.
    for (int total : {1000, 5, 1}) {
        auto parts = tools.DistributeValue(total, 24);
        ASSERT_EQ(parts.size(), 24u);
        EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), total);
        int nonZero = 0;
        for (int p : parts) {
            EXPECT_GE(p, 0);
            nonZero += p != 0;
        }
        // Each nonzero part holds at least one whole unit, so a total of 5 can fill at most 5
        // parts.
        EXPECT_LE(nonZero, total);
    }
    engine::LogCapture log;
    auto zeros = tools.DistributeValue(0, 24);
    EXPECT_EQ(zeros, std::vector<int>(24, 0));
    EXPECT_TRUE(log.Contains("Total value is 0, returning all zeros."));
    EXPECT_TRUE(log.Contains("Total Value: 0, Parts: 24"));
}

// Its draws come from the generator it is given: scripted, the spread is
// known (units to part 1, then the shuffle's low-end swaps bring it to 0).
TEST(PortionsTools, DrawsFromTheGeneratorItIsGiven) {
    engine::ScriptedRng rng{1, 1, 1};
    PortionsTools tools(rng);
    EXPECT_EQ(tools.DistributeValue(3, 4), (std::vector<int>{3, 0, 0, 0}));
    engine::ScriptedRng halves{0.5};
    PortionsTools floats(halves);
    // The type of the total picks the overload: a float total gives float parts, and here 10 is
    // split into 5 and 5.
    EXPECT_EQ(floats.DistributeValue(10.0f, 2), (std::vector<float>{5.0f, 5.0f}));
}

TEST(PortionsTools, RefusesNoParts) {
    PortionsTools tools;
    // Caught by hand because EXPECT_THROW checks the type but not the message; FAIL is reached
    // only when nothing was thrown.
    try {
        tools.DistributeValue(10, 0);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Number of parts must be greater than zero.");
    }
    EXPECT_THROW(tools.DistributeValue(10.0f, -1), std::invalid_argument);
    auto floats = tools.DistributeValue(100.0f, 4);
    ASSERT_EQ(floats.size(), 4u);
    // Float parts may round, so their sum is held to a tolerance, unlike the whole-number split.
    EXPECT_NEAR(std::accumulate(floats.begin(), floats.end(), 0.0f), 100.0f, 1e-3);
}

TEST(DisplacementTools, RotatesTheQueue) {
    DisplacementTools tools;
    std::vector<std::string> one{"a"};
    // A single element has nothing to take its place: the result is empty and the list keeps its
    // element.
    EXPECT_TRUE(tools.RemoveFirstAndShift(&one).empty());
    EXPECT_EQ(one, std::vector<std::string>{"a"});
    EXPECT_TRUE(tools.RemoveFirstAndShift<std::string>(nullptr).empty());
    struct Case {
        std::vector<std::string> in, out;
    };
    // The first element is dropped and the last one moves into its place: a, b, c, d becomes d, b,
    // c. With two elements only the last is left.
    for (auto c : std::vector<Case>{
             {{"a", "b", "c", "d"}, {"d", "b", "c"}}, {{"a", "b", "c"}, {"c", "b"}}, {{"a", "b"}, {"b"}}}) {
        auto result = tools.RemoveFirstAndShift(&c.in);
        EXPECT_EQ(result, c.out);
        EXPECT_EQ(c.in, c.out);  // changed in place
    }
}

struct Source {
    std::string name;
    std::string version;
    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("name", &Source::name),
                               engine::json::Field("version", &Source::version));
    }
};
struct Target {
    std::string name;
    // Same name as in Source but another type, so Map must leave this default of 7 alone instead
    // of parsing "1.0".
    int version = 7;
    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("name", &Target::name),
                               engine::json::Field("version", &Target::version));
    }
};

TEST(PropertiesAssignment, CopiesSameNamedSameTypedFieldsOnly) {
    PropertiesAssignment map;
    auto t = map.Map<Source, Target>(Source{"曲包", "1.0"});
    EXPECT_EQ(t.name, "曲包");
    EXPECT_EQ(t.version, 7);
    auto list = map.MapList<Source, Target>({Source{"a", "1"}, Source{"b", "2"}});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].name, "b");
}

}  // namespace
