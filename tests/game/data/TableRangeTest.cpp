// Table rows whose values the rules cannot use, read by the real start-up
// pass: each is logged by table, row and field and left out (a pairing takes
// its picker choice with it), and the rest of the pass goes on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tests/game/data/LoaderFixture.h"

namespace {

// Keeps the rows' order, so a comparison with the expected names also catches a row that moved.
std::vector<std::string> Names(const std::vector<MappingTable>& rows) {
    std::vector<std::string> names;
    for (const auto& r : rows) names.push_back(r.name);
    return names;
}

std::vector<std::string> TerraceNames(const LoaderFixture& f) {
    std::vector<std::string> names;
    for (const auto& t : f.json.Terraces) names.push_back(t.Name);
    return names;
}

// Ids run from 0 in row order, so an id is also a row index here. The bad references below are
// measured against these counts: manifestation 7 is past ids 0 and 1, and favourite type 2 is past
// the same two ids in Types.
const char* const kScales = R"({"Types": [{"id": 0, "name": "热血"}, {"id": 1, "name": "恋爱"}],
  "Themes": [{"id": 0, "name": "校园"}],
  "Manifestations": [{"id": 0, "name": "黑白"}, {"id": 1, "name": "彩色"}],
  "Scale": [{"id": 0, "name": "短篇"}, {"id": 1, "name": "中篇"}, {"id": 2, "name": "长篇"}]})";

// The argument is pasted into the JSON as raw text, so "0" or "-3" arrives as a number. Only row 1
// varies; the 15 and 25 around it are usable, which shows whether its neighbours survive.
std::string Scales(const std::string& second) {
    return R"([{"name": "短篇", "costMultiplier": 15}, {"name": "中篇", "costMultiplier": )" + second +
           R"(}, {"name": "长篇", "costMultiplier": 25}])";
}

// The argument holds all the members of row 1 after its name, without the closing brace. A case
// may therefore drop whole lists as well as change values, as the one that gives no themes does.
std::string Pairing(const std::string& second) {
    return R"([{"name": "热血", "styleMatchIds": [0], "themes": [0], "styleMatchValues": [0.9], "themesValues": [1]},
               {"name": "恋爱", )" +
           second + "}]";
}

// The row under test sits between two good ones, so a loader that stopped at the first bad row
// would lose Terrace/c and be caught.
std::string Terraces(const std::string& second) {
    return R"([{"img": "Terrace/a", "id": 0, "Name": "平台a", "Character": 3.5, "Brokerage": 0.3},
               {"img": "Terrace/b", "id": 1, "Name": "平台b", )" +
           second + R"(},
               {"img": "Terrace/c", "id": 2, "Name": "平台c", "Character": 2, "Brokerage": 0.2}])";
}

// The argument supplies the three ratios of house 1, each held to 0..1. House 0 is usable as it
// stands.
std::string Houses(const std::string& second) {
    return R"([{"id": 0, "name": "甲", "logo": "PublishingHouse/x", "issuanceCapability": 1, "startingDivide": 0.1,
                "maxDivide": 0.3},
               {"id": 1, "name": "乙", "logo": "PublishingHouse/y", )" +
           second + "}]";
}

// Row 0 uses index 4, the highest of the five attributes (0..4), so every use of this table also
// checks that the upper limit is accepted.
std::string Learns(const std::string& index) {
    return R"({"Read": [], "Orders": [], "Learn": [{"id": 0, "text": "课", "attributeIndex": 4},
               {"id": 1, "text": "错课", "attributeIndex": )" +
           index + "}]}";
}

using Check = std::function<void(const LoaderFixture&)>;

// The picker loses 中篇, but the pairing list keeps its three slots. If the bad pairing were erased,
// 长篇 with id 2 would look past the end of a two-row list, and its 25 would sit at index 1.
const Check kScaleLeftOut = [](const LoaderFixture& f) {
    EXPECT_EQ(Names(f.json.ScaleMappingTables), (std::vector<std::string>{"短篇", "长篇"}));
    ASSERT_EQ(f.json.ScalePairs.size(), 3u) << "a pairing is found at its choice's id";
    EXPECT_EQ(f.json.ScalePairs[2].costMultiplier, 25);
};
// Same split as for the scales: the choice 恋爱 goes from the picker while both pairing slots stay,
// so type ids still work as indexes.
const Check kTypeLeftOut = [](const LoaderFixture& f) {
    EXPECT_EQ(Names(f.json.TypesMappingTables), (std::vector<std::string>{"热血"}));
    EXPECT_EQ(f.json.TypePairings.size(), 2u);
};
// Platforms are removed outright, with no slot kept. The logo list has to shrink in step: 平台c
// moves from index 2 to 1, and its picture must be at index 1 too.
const Check kTerraceLeftOut = [](const LoaderFixture& f) {
    EXPECT_EQ(TerraceNames(f), (std::vector<std::string>{"平台a", "平台c"}));
    ASSERT_EQ(f.images.Terrace.size(), 2u) << "one logo a kept row";
    EXPECT_EQ(f.images.Terrace[1]->path, "Terrace/c");
};
// Houses and their logos are parallel lists as well, so both must come down to one entry. The size
// is asserted first because the next line reads element 0.
const Check kHouseLeftOut = [](const LoaderFixture& f) {
    ASSERT_EQ(f.houses.publishingHouses.size(), 1u);
    EXPECT_EQ(f.houses.publishingHouses[0].name, "甲");
    EXPECT_EQ(f.houses.publishingHouseLogos.size(), 1u);
};
const Check kLearnLeftOut = [](const LoaderFixture& f) {
    ASSERT_EQ(f.json.Learns.size(), 1u);
    EXPECT_EQ(f.json.Learns[0].text, "课");
};

// One bad table and what must follow from it. The text replaces the whole of the named file, and
// the check looks at what the pass kept.
struct Case {
    const char* name;
    const char* file;
    std::string text;
    // Fragments searched for in the error log, not whole messages. Some cases stop at "is outside
    // 0..1" and leave the ending to a sibling case that spells it out.
    std::vector<std::string> logged;
    Check check;
};

class TableRangeTest : public ::testing::Test {
protected:
    // Runs before each test body, so the audio device is asked for ahead of any pass that fills
    // the song library.
    void SetUp() override { engine::AudioDevice::Ensure(); }
};

// Each case gets its own log, loader and data files, runs one full pass, and then checks the
// messages, the affected table and two unrelated results.
TEST_F(TableRangeTest, ARowOutOfRangeIsLoggedAndLeftOutAndThePassGoesOn) {
    // The ending shared by messages about rows that back a picker choice. Platforms, houses and
    // courses end with "the row is left out." instead, since no choice hangs on them.
    const std::string pickerOut = "; its choice is left out of the picker.";
    // Values that JSON numbers cannot carry are written as strings, "Infinity" and "NaN", and are
    // expected in the log as inf and nan. The rating 1e39 is a plain number, but a float ends near
    // 3.4e38, so it too is reported as inf. Where a pairing fails, two messages can be due: one
    // for the pairing row and one for the choice that points at it.
    const Case cases[] = {
        {"multiplier 0 (a volume never ends)",
         "Data/ScalePairing.json",
         Scales("0"),
         {"Data/ScalePairing row 1: costMultiplier 0 is below 1" + pickerOut,
          "Data/MappingTables Scale row 1: id 1 pairs with a Data/ScalePairing row that failed its checks" + pickerOut},
         kScaleLeftOut},
        {"negative multiplier (pays knowledge back)",
         "Data/ScalePairing.json",
         Scales("-3"),
         {"Data/ScalePairing row 1: costMultiplier -3 is below 1" + pickerOut},
         kScaleLeftOut},
        {"a scale choice with no pairing",
         "Data/ScalePairing.json",
         R"([{"name": "短篇", "costMultiplier": 15}, {"name": "中篇", "costMultiplier": 20}])",
         {"Data/MappingTables Scale row 2: id 2 has no Data/ScalePairing row" + pickerOut},
         [](const LoaderFixture& f) {
             // The pairing file here has two rows, for ids 0 and 1, so the choice dropped is the
             // last one, id 2. The shared scale check expects the middle one gone and would not
             // fit.
             EXPECT_EQ(Names(f.json.ScaleMappingTables), (std::vector<std::string>{"短篇", "中篇"}));
         }},
        {"an infinite match value",
         "Data/TypePairing.json",
         Pairing(R"("styleMatchIds": [1], "themes": [0], "styleMatchValues": [0.5], "themesValues": ["Infinity"])"),
         {"Data/TypePairing row 1: themesValues [0] inf is not a finite number" + pickerOut,
          "Data/MappingTables Types row 1: id 1 pairs with a Data/TypePairing row that failed its checks"},
         kTypeLeftOut},
        {"a manifestation id past its table",
         "Data/TypePairing.json",
         Pairing(R"("styleMatchIds": [0, 7], "styleMatchValues": [0.5, 0.5])"),
         {"Data/TypePairing row 1: styleMatchIds [1] 7 is not a row of Manifestations" + pickerOut},
         kTypeLeftOut},
        {"fewer values than ids",
         "Data/TypePairing.json",
         Pairing(R"("themes": [0], "themesValues": [])"),
         {"Data/TypePairing row 1: themesValues holds 0 values for 1 in themes" + pickerOut},
         kTypeLeftOut},
        {"brokerage above 1 (payouts from nothing)",
         "Data/Terrace.json",
         Terraces(R"("Character": 3, "Brokerage": 1.5)"),
         {"Data/Terrace row 1: Brokerage 1.5 is outside 0..1; the row is left out."},
         kTerraceLeftOut},
        {"brokerage below 0",
         "Data/Terrace.json",
         Terraces(R"("Character": 3, "Brokerage": -0.1)"),
         {"Data/Terrace row 1: Brokerage -0.1 is outside 0..1"},
         kTerraceLeftOut},
        {"a rating past a float",
         "Data/Terrace.json",
         Terraces(R"("Character": 1e39, "Brokerage": 0.3)"),
         {"Data/Terrace row 1: Character inf is not a finite number"},
         kTerraceLeftOut},
        {"a favourite type past its table",
         "Data/Terrace.json",
         Terraces(R"("Character": 3, "Brokerage": 0.3, "FavoriteType": [1, 2])"),
         {"Data/Terrace row 1: FavoriteType [1] 2 is not a row of Types"},
         kTerraceLeftOut},
        {"a share above 1",
         "Data/PublishingHouse.json",
         Houses(R"("issuanceCapability": 0.5, "startingDivide": 2, "maxDivide": 0.3)"),
         {"Data/PublishingHouse row 1: startingDivide 2 is outside 0..1; the row is left out."},
         kHouseLeftOut},
        {"a capability below 0",
         "Data/PublishingHouse.json",
         Houses(R"("issuanceCapability": -1, "startingDivide": 0.1, "maxDivide": 0.3)"),
         {"Data/PublishingHouse row 1: issuanceCapability -1 is outside 0..1"},
         kHouseLeftOut},
        {"a share that is no number",
         "Data/PublishingHouse.json",
         Houses(R"("issuanceCapability": 0.5, "startingDivide": 0.1, "maxDivide": "NaN")"),
         {"Data/PublishingHouse row 1: maxDivide nan is outside 0..1"},
         kHouseLeftOut},
        {"a course raising no attribute",
         "Data/IncreaseValue.json",
         Learns("5"),
         {"Data/IncreaseValue Learn row 1: attributeIndex 5 is not one of the 5 player attributes; the row is left "
          "out."},
         kLearnLeftOut},
        {"a course at a negative attribute",
         "Data/IncreaseValue.json",
         Learns("-1"),
         {"Data/IncreaseValue Learn row 1: attributeIndex -1 is not one of the 5"},
         kLearnLeftOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before the pass, so a message logged by an earlier case
        // cannot satisfy this one.
        engine::LogCapture log;
        LoaderFixture f("range");
        f.Write("Data/MappingTables.json", kScales);
        // Gives all three scale choices a usable pairing, so that cases about other tables log no
        // scale errors. It must come before the case's own file: written afterwards, it would
        // overwrite the bad ScalePairing.json.
        f.Write("Data/ScalePairing.json", Scales("20"));
        f.Write(c.file, c.text);
        f.RunPass();
        for (const auto& line : c.logged) EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line)) << line;
        // An ASSERT that fails inside the check returns from the lambda alone, so the lines below
        // and the remaining cases still run.
        c.check(f);
        // The rest of the pass: the other tables and the songs.
        EXPECT_EQ(f.json.PlayerGamerDatas.size(), 2u);
        EXPECT_EQ(f.music.songLibrary.size(), 3u);
    }
}

// Two separate passes: one with values exactly on the limits, and one where the table that ids
// refer to is absent.
TEST_F(TableRangeTest, RowsInRangeAndTablesThatDidNotLoadLeaveTheOthersAlone) {
    {
        engine::LogCapture log;
        LoaderFixture f("range-edges");
        f.Write("Data/MappingTables.json", kScales);
        // 1 is the smallest multiplier accepted, as the error speaks of values below 1.
        f.Write("Data/ScalePairing.json", Scales("1"));
        // The rating may be 0 and the brokerage exactly 1. The houses below do the same for 0 and
        // 1, so both ends of 0..1 are inclusive.
        f.Write("Data/Terrace.json", Terraces(R"("Character": 0, "Brokerage": 1)"));
        f.Write("Data/PublishingHouse.json", Houses(R"("issuanceCapability": 0, "startingDivide": 1, "maxDivide": 1)"));
        // Index 0 is the lowest attribute. With the 4 in row 0, both ends of 0..4 are covered.
        f.Write("Data/IncreaseValue.json", Learns("0"));
        f.RunPass();
        // Any error at all fails the test, with its text shown; entries at other levels are
        // allowed.
        for (const auto& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
        EXPECT_EQ(f.json.ScaleMappingTables.size(), 3u);
        EXPECT_EQ(f.json.TypesMappingTables.size(), 2u);
        EXPECT_EQ(f.json.Terraces.size(), 3u);
        EXPECT_EQ(f.houses.publishingHouses.size(), 2u);
        EXPECT_EQ(f.json.Learns.size(), 2u);
    }
    {
        // With the choice tables gone (logged once), the ids that refer to them
        // are not held against the platforms and pairings.
        engine::LogCapture log;
        LoaderFixture f("range-missing");
        f.Remove("Data/MappingTables.json");
        // Type 4 would be refused against the two-row table used above. With no Types to compare
        // with, the platform must be kept.
        f.Write("Data/Terrace.json", Terraces(R"("Character": 3, "Brokerage": 0.3, "FavoriteType": [4])"));
        f.RunPass();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load types JSON data."));
        // This fragment is common to the refusals of manifestation and favourite type ids, so one
        // search rules out both.
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, " is not a row of "));
        EXPECT_EQ(f.json.Terraces.size(), 3u);
        EXPECT_EQ(f.json.TypePairings.size(), 2u);
    }
}

}  // namespace
