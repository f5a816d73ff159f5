/*
 * Exercises two random sources: ScriptedRng, which replays a queue of given numbers, and
 * SystemRng, which draws its own. Range, NextDouble and RangeF of the scripted one take from the
 * same queue in order. Range excludes its upper bound, and a used-up queue answers with the low
 * end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/Random.h"

using engine::ScriptedRng;

TEST(ScriptedRng, ReplaysDrawsInOrderAcrossKinds) {
    ScriptedRng rng{3, 0.25, 7.9};
    EXPECT_EQ(rng.Range(0, 10), 3);
    EXPECT_DOUBLE_EQ(rng.NextDouble(), 0.25);
    EXPECT_EQ(rng.Range(0, 10), 7) << "a fractional draw truncates";
    EXPECT_EQ(rng.Remaining(), 0u);
    rng.Push(0.5);
    // The draw is scaled between the bounds: 10 + 0.5 * (20 - 10) = 15.
    EXPECT_FLOAT_EQ(rng.RangeF(10.0f, 20.0f), 15.0f);
}

TEST(ScriptedRng, ClampsOutOfRangeDrawsAndFallsBackWhenUsedUp) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ScriptedRng rng{42, -5, 1e12, -1e12, nan};
    // 42 is clamped to 9, the largest value below the excluded bound.
    EXPECT_EQ(rng.Range(0, 10), 9);
    EXPECT_EQ(rng.Range(2, 10), 2);
    EXPECT_EQ(rng.Range(0, 10), 9) << "a huge draw clamps rather than overflowing";
    EXPECT_EQ(rng.Range(-3, 10), -3);
    EXPECT_EQ(rng.Range(1, 10), 1) << "NaN reads as 0, clamped";
    EXPECT_EQ(rng.Range(5, 8), 5) << "used up: the low end";
    EXPECT_DOUBLE_EQ(rng.NextDouble(), 0.0);
}

TEST(ScriptedRng, EmptyRangeConsumesNothing) {
    ScriptedRng rng{4};
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(6, 2), 6);
    EXPECT_EQ(rng.Remaining(), 1u);
    EXPECT_EQ(rng.Range(0, 5), 4);
}

TEST(SystemRng, StaysInRangeAndGeneratorsDiffer) {
    engine::SystemRng a, b;
    std::set<int> seen;
    bool differ = false;
    for (int i = 0; i < 200; ++i) {
        int x = a.Range(-2, 3);
        ASSERT_GE(x, -2);
        ASSERT_LT(x, 3);
        seen.insert(x);
        double d = a.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        if (a.Range(0, 1 << 30) != b.Range(0, 1 << 30)) differ = true;
    }
    // In 200 draws each of the five values from -2 to 2 is practically certain to appear, both
    // ends included.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_TRUE(differ) << "two generators made back to back must not draw alike";
    EXPECT_EQ(a.Range(4, 4), 4);
}
