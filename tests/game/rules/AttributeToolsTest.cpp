/*
 * Pins down how attributes are drawn, named and changed. The functions are static and keep results
 * between 0 and 100, taking single values or whole lists, with a fixed amount or one drawn from a
 * range. Where chance matters, a scripted source replaces the default one so that exact sums can
 * be checked.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/rules/AttributeTools.h"

namespace {

using Assets::Script::Attribute::AttributeTools;

TEST(AttributeToolsTest, CreatesFiveNamedAttributesFrom25To49) {
    // The 400 rounds give 2000 draws over 25 possible values, so a value missing from the set
    // points to a wrong range and hardly to bad luck. The size check below thus proves that both
    // 25 and 49 can occur.
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        auto a = AttributeTools::CreateAttribute();
        ASSERT_EQ(a.size(), 5u);
        for (const auto& attr : a) {
            ASSERT_GE(attr.value, 25);
            ASSERT_LE(attr.value, 49);
            seen.insert(attr.value);
        }
    }
    EXPECT_EQ(seen.size(), 25u);
    auto a = AttributeTools::CreateAttribute();
    const char* names[] = {"画技", "故事", "分镜", "想象力", "速度"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a[i].name, names[i]);
}

TEST(AttributeToolsTest, DrawsInIndexOrder) {
    engine::ScriptedRng rng{25, 30, 35, 40, 49};
    auto a = AttributeTools::CreateAttribute(rng);
    EXPECT_EQ(a[0].value, 25);
    EXPECT_EQ(a[4].value, 49);
}

// Valid indices run from 0 to 4; others yield an error text and do not throw.
TEST(AttributeToolsTest, NamesOutsideTheTableAreAnError) {
    EXPECT_EQ(AttributeTools::AttributeMapping(3), "想象力");
    EXPECT_EQ(AttributeTools::AttributeMapping(5), "错误");
    EXPECT_EQ(AttributeTools::AttributeMapping(-1), "错误");
}

TEST(AttributeToolsTest, ChangesAreHeldWithin0To100) {
    EXPECT_EQ(AttributeTools::AddAttribute(95, 10), 100);
    EXPECT_EQ(AttributeTools::AddAttribute(3, -5), 0);
    EXPECT_EQ(AttributeTools::AddAttribute(40, 0), 40);
    EXPECT_EQ(AttributeTools::AddAttribute(2147483647, 1), 100);  // no wrap
    EXPECT_EQ(AttributeTools::DecreaseAttribute(10, 20), 0);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    // Taking 1 from it must give 0 and not wrap round to a large positive number.
    EXPECT_EQ(AttributeTools::DecreaseAttribute(-2147483647 - 1, 1), 0);
    EXPECT_EQ(AttributeTools::VerifyValueLegal(101), 100);
    EXPECT_EQ(AttributeTools::VerifyValueLegal(std::vector<int>{-1, 50, 200}), (std::vector<int>{0, 50, 100}));
}

TEST(AttributeToolsTest, ListFormsLeaveTheValuesAlone) {
    const std::vector<int> values{10, 90};
    EXPECT_EQ(AttributeTools::AddAttributes(values, 20), (std::vector<int>{30, 100}));
    EXPECT_EQ(AttributeTools::AddAttributes(values, std::vector<int>{1, 2}), (std::vector<int>{11, 92}));
    EXPECT_EQ(AttributeTools::DecreaseAttributes(values, std::vector<int>{20, 5}), (std::vector<int>{0, 85}));
    // One draw per element, in list order and each from its own range: 10 + 3 = 13 from 0 to 5,
    // then 90 + 7 = 97 from 0 to 10.
    engine::ScriptedRng rng{3, 7};
    EXPECT_EQ(AttributeTools::AddAttributes(values, {0, 0}, {5, 10}, rng), (std::vector<int>{13, 97}));
    EXPECT_EQ(values, (std::vector<int>{10, 90}));
    // Two lists must have the same length; a shorter one is refused, not padded.
    EXPECT_THROW(AttributeTools::AddAttributes(values, std::vector<int>{1}), std::invalid_argument);
}

TEST(AttributeToolsTest, DrawsRefuseMinAboveMax) {
    // The script is empty, so neither the single-value range nor the refused ones have a number to
    // take from it.
    engine::ScriptedRng rng{};
    EXPECT_EQ(AttributeTools::AddAttribute(10, 4, 4, rng), 14);  // min = max gives min
    EXPECT_THROW(AttributeTools::AddAttribute(10, 5, 4, rng), std::invalid_argument);
    EXPECT_THROW(AttributeTools::DecreaseAttributes({1}, 5, 4, rng), std::invalid_argument);
}

}  // namespace
