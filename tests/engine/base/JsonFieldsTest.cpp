/*
 * Reads and writes a small struct through its field table and checks matching, defaults, number
 * ranges, nesting limits and error texts. Row lists its members in Fields(), and EnumNames
 * supplies the names for its enum; Parse and Write work from those two. Bad input must end in a
 * ReadError that says where the trouble is without quoting much of it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/json/Fields.h"

namespace {

enum class Kind { Alpha, Beta };

// The initial values matter: they are what a field keeps when its key is missing from the text.
struct Row {
    int id = 0;
    std::string name = "none";
    float price = 1.5f;
    Kind kind = Kind::Alpha;
    std::vector<int> counts;
    static constexpr auto Fields() {
        using engine::json::Field;
        // The order here is the order in which Write puts out the keys.
        return std::make_tuple(Field("id", &Row::id), Field("name", &Row::name), Field("price", &Row::price),
                               Field("kind", &Row::kind), Field("counts", &Row::counts));
    }
};

}  // namespace

// Has to stand before the first Parse or Write of a Row, which would otherwise use the
// unspecialized template.
template <>
struct engine::json::EnumNames<Kind> {
    // A name's position is its enum value, so this list must follow the order of Kind: "Beta" is
    // at index 1 and reads as Kind::Beta.
    static constexpr std::array names{"Alpha", "Beta"};
};

using engine::json::Json;

TEST(JsonFields, KeysMatchIgnoringCaseUnknownSkippedMissingKeepDefaults) {
    auto row = engine::json::Parse<Row>(R"({"ID": 3, "Kind": "beta", "extra": [1,2], "COUNTS": [4, 5]})");
    EXPECT_EQ(row.id, 3);
    EXPECT_EQ(row.name, "none");
    EXPECT_FLOAT_EQ(row.price, 1.5f);
    EXPECT_EQ(row.kind, Kind::Beta);
    EXPECT_EQ(row.counts, (std::vector<int>{4, 5}));
}

TEST(JsonFields, EnumsReadByNameOrNumberAndRefuseOthers) {
    struct Case {
        const char* text;
        bool ok;
        Kind expected;
    };
    // A number inside a string counts as a number, so "1" gives Beta. With two names, 7 is out of
    // range and is refused, not cast.
    for (const Case& c : {Case{R"({"kind": 1})", true, Kind::Beta}, Case{R"({"kind": "Alpha"})", true, Kind::Alpha},
                          Case{R"({"kind": "1"})", true, Kind::Beta}, Case{R"({"kind": 7})", false, Kind::Alpha},
                          Case{R"({"kind": "Gamma"})", false, Kind::Alpha}}) {
        SCOPED_TRACE(c.text);
        if (c.ok) {
            EXPECT_EQ(engine::json::Parse<Row>(c.text).kind, c.expected);
        } else {
            EXPECT_THROW(engine::json::Parse<Row>(c.text), engine::json::ReadError);
        }
    }
}

TEST(JsonFields, ErrorsNameTheField) {
    try {
        engine::json::Parse<std::vector<Row>>(R"([{"id": 1}, {"id": "x"}])");
        FAIL();
    } catch (const engine::json::ReadError& e) {
        // The path counts elements from zero: the bad id is in the second row, hence [1].
        EXPECT_NE(std::string(e.what()).find("[1].id"), std::string::npos) << e.what();
    }
    EXPECT_THROW(engine::json::Parse<Row>("{broken"), engine::json::ReadError);
    EXPECT_THROW(engine::json::Parse<Row>(R"({"id": 1.5})"), engine::json::ReadError);
}

TEST(JsonFields, WriteKeepsFieldOrderAndRoundTrips) {
    Row r;
    r.id = 2;
    r.name = "漫画";
    r.price = 0.1f;
    r.kind = Kind::Beta;
    r.counts = {1};
    Json j = engine::json::Write(r);
    // The float is written in its own shortest form; widened to double it would print as
    // 0.10000000149011612. The enum goes out as its number, although reading takes names too.
    EXPECT_EQ(j.dump(), R"({"id":2,"name":"漫画","price":0.1,"kind":1,"counts":[1]})");
    Row back = engine::json::Parse<Row>(j.dump());
    EXPECT_EQ(back.price, 0.1f);
    EXPECT_EQ(back.name, "漫画");
}

TEST(JsonFields, WholeNumbersOutOfRangeAreRefusedNotWrapped) {
    // Each value breaks a different conversion: 2^64 - 1 would wrap to -1, 2^63 is one past the
    // signed 64-bit range, 1e30 fits no integer type, and 3000000000 fits 64 bits but not an int.
    for (const char* text : {R"({"id": 18446744073709551615})", R"({"id": 9223372036854775808})", R"({"id": 1e30})",
                             R"({"id": -1e30})", R"({"id": 3000000000})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(engine::json::Parse<Row>(text), engine::json::ReadError);
    }
    EXPECT_EQ(engine::json::Parse<Row>(R"({"id": 2147483647})").id, 2147483647);
    // A number written with a fraction part is accepted as long as it is whole, unlike 1.5 above.
    EXPECT_EQ(engine::json::Parse<Row>(R"({"id": -2.0})").id, -2);
    EXPECT_EQ(engine::json::Parse<std::vector<long long>>("[9223372036854775807]")[0], 9223372036854775807LL);
}

// A text nested past the limit is refused before any tree is built; exactly
// at the limit it reads.
TEST(JsonFields, TextNestedPastTheLimitIsRefusedBeforeItIsBuilt) {
    // Two levels give "[[]]".
    auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    const int limit = engine::json::kMaxDepth;
    // Objects count as levels too, so an object around `limit` arrays is one too deep. The last
    // text starts with a string full of brackets, and counting must pick up again after its
    // closing quote.
    for (const std::string& text : {R"({"name": )" + nested(100000) + "}", nested(limit + 1),
                                    R"({"a": )" + nested(limit) + "}", "[\"[[[[\", " + nested(limit + 1) + "]"}) {
        // Shortened because the longest text runs to 200000 brackets.
        SCOPED_TRACE(text.substr(0, 40));
        try {
            (void)engine::json::ParseText(text);
            FAIL();
        } catch (const engine::json::ReadError& e) {
            // The number in the message ties this test to a kMaxDepth of 256.
            EXPECT_STREQ(e.what(), "nested deeper than 256 levels");
        }
    }
    EXPECT_EQ(engine::json::ParseText(nested(limit)).size(), 1u);
    // Brackets inside texts do not count.
    EXPECT_EQ(engine::json::ParseText("[\"" + std::string(1000, '[') + "\\\"{\"]")[0].get<std::string>().size(), 1002u);
    EXPECT_THROW(engine::json::Parse<std::vector<int>>(nested(100000)), engine::json::ReadError);
}

// Error texts quote a short piece of the value, never the whole of it: a
// deep or huge value built in code names its field and its kind only.
TEST(JsonFields, ErrorTextsNeverDumpAWholeValue) {
    // Copying a deep value recurses too, so each row gets a fresh one.
    auto deep = [] {
        Json v = Json::array();
        for (int i = 0; i < 100000; ++i) {
            Json outer = Json::array();
            // Moving at every turn keeps the build linear and never copies the nested value.
            outer.push_back(std::move(v));
            v = std::move(outer);
        }
        return v;
    };
    auto huge = [] { return Json(std::string(1 << 20, 'x')); };
    struct Case {
        const char* key;
        Json (*make)();
    };
    // The plus sign turns a lambda without captures into the plain function pointer that Case
    // stores.
    for (const Case& c : {Case{"name", +deep}, Case{"kind", +deep}, Case{"id", +deep}, Case{"kind", +huge},
                          Case{"id", +huge}, Case{"counts", +huge}}) {
        Json row = Json::object();
        row[c.key] = c.make();
        try {
            Row r;
            engine::json::Read(row, r);
            ADD_FAILURE() << c.key;
        } catch (const engine::json::ReadError& e) {
            EXPECT_LT(std::string(e.what()).size(), 120u) << std::string(e.what()).substr(0, 200);
            // Position 0 means the message opens with the field's name.
            EXPECT_EQ(std::string(e.what()).find(c.key), 0u) << e.what();
        }
    }
    try {
        (void)engine::json::ParseText("[\"" + std::string(1 << 20, 'x'));
        FAIL();
    } catch (const engine::json::ReadError& e) {
        // The string is never closed, so the parser fails with a megabyte of text in hand, little
        // of which may reach the message.
        EXPECT_LT(std::string(e.what()).size(), 300u);
        EXPECT_EQ(std::string(e.what()).find("not valid JSON"), 0u);
    }
}

// The shortest text of the largest float lies just above it and reads back
// as that float; only a number that rounds past it becomes infinity.
TEST(JsonFields, FloatsAtTheEdgeOfTheirRange) {
    constexpr float top = std::numeric_limits<float>::max();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* text;
        float expected;
    };
    // The largest float is about 3.40282347e38, and values up to about 3.40282357e38 still round
    // to it. So 3.4028235e38 stays finite and 3.4028236e38 does not. At the other end, 1e-50 is
    // below the smallest float and becomes zero.
    for (const Case& c :
         {Case{R"({"price": 3.4028235e38})", top}, Case{R"({"price": -3.4028235e38})", -top},
          Case{R"({"price": "3.4028235e38"})", top}, Case{R"({"price": 3.4028236e38})", inf},
          Case{R"({"price": 1e300})", inf}, Case{R"({"price": -1e300})", -inf}, Case{R"({"price": 1e-50})", 0.0f}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::json::Parse<Row>(c.text).price, c.expected);
    }
    Row largest;
    largest.price = top;
    // Whatever digits Write picks for the largest float must not read back as infinity.
    EXPECT_EQ(engine::json::Parse<Row>(engine::json::Write(largest).dump()).price, top);
}
