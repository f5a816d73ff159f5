/*
 * Checks how marked-up text is split into coloured runs and how colour values are read. A string
 * and a base colour go into the parser, and the runs that come out are compared in order, text and
 * colour together. Broken markup is checked by joining the runs again. The last test feeds
 * oversized values to the JSON colour reader and measures the error text.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

const Color kBase = Color::Black();
const Color kRed = *Color::FromHex("#ff0000");
const Color kYellow = *Color::FromHex("#ffff00");

TEST(RichText, SplitsColouredRunsAsTheToastsWriteThem) {
    auto runs = ParseRichText("<color=#ffff00>金钱不足</color>，还差<color=#ff0000>120</color>元", kBase);
    std::vector<TextRun> expected{{"金钱不足", kYellow}, {"，还差", kBase}, {"120", kRed}, {"元", kBase}};
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(StripRichText("<color=#ffff00>体力</color>增加了<color=#ff0000>5</color>"), "体力增加了5");
}

TEST(RichText, NestedTagsReturnToTheOuterColour) {
    // The text after the inner closing tag must be red, not the base colour, so a closing tag goes
    // back one level: a base, b red, c yellow, d red, e base.
    auto runs = ParseRichText("a<color=#ff0000>b<color=#ffff00>c</color>d</color>e", kBase);
    std::vector<TextRun> expected{{"a", kBase}, {"b", kRed}, {"c", kYellow}, {"d", kRed}, {"e", kBase}};
    EXPECT_EQ(runs, expected);
}

TEST(RichText, MalformedTagsStayVisibleAsText) {
    struct Case {
        const char* text;
    } cases[] = {{"<color=red>x</color>"}, {"a < b"},        {"<color=#12345>x"},
                 {"<color=#ff0000"},       {"</color>tail"}, {"<colour=#ff0000>x"}};
    for (const auto& c : cases) {
        auto runs = ParseRichText(c.text, kBase);
        std::string joined;
        // Only the joined text is compared, so the parser may split a malformed string into
        // several runs as long as no character is lost.
        for (auto& r : runs) joined += r.text;
        // A closing tag with nothing open is not a tag either.
        EXPECT_EQ(joined, c.text) << c.text;
    }
}

TEST(RichText, AlphaHexAndEmptyRuns) {
    auto runs = ParseRichText("<color=#00ff0080></color>x", kBase);
    // The coloured pair encloses nothing and must add no run, which leaves just the base-coloured
    // x. The assert guards the index on the next line.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "x");
    auto half = Color::FromHex("#00ff0080");
    ASSERT_TRUE(half);
    EXPECT_EQ(half->A8(), 0x80);
    EXPECT_FALSE(Color::FromHex("#gg0000"));
    EXPECT_EQ(Color::FromHex("#FFAA0C"), Color::FromHex("#ffaa0c")) << "either letter case";
}

// A bad colour in a layout names its field; the message never holds the
// whole value (a long text, or channels nested a hundred thousand deep).
TEST(RichText, BadColourValuesGiveShortErrors) {
    engine::json::Json deep = engine::json::Json::array();
    for (int i = 0; i < 100000; ++i) {
        engine::json::Json outer = engine::json::Json::array();
        // Moving instead of copying keeps each turn cheap; a copy would duplicate the whole nest
        // built so far.
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    engine::json::Json channels = engine::json::Json::array({1, 1});
    channels.push_back(std::move(deep));
    // The first value is a string of 1,048,577 characters, the second an array whose third channel
    // is the deep nest.
    engine::json::Json values[] = {engine::json::Json("#" + std::string(1 << 20, 'f')), std::move(channels)};
    for (const auto& v : values) {
        Color c;
        try {
            engine::json::Read(v, c, "color");
            ADD_FAILURE();
        } catch (const engine::json::ReadError& e) {
            EXPECT_LT(std::string(e.what()).size(), 140u);
            EXPECT_EQ(std::string(e.what()).find("color: expected"), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
