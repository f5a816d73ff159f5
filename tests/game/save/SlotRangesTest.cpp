// Each number of a slot against the range play can reach: just inside it the
// slot reads, just past it the slot is refused as a whole and the player is
// told which slot.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "game/save/SlotRanges.h"
#include "game/save/SlotReader.h"

namespace {

using Assets::Script::Save::SlotRanges;
using Assets::Script::Save::SlotReader;
using savetest::Json;

// The largest int32_t, 2147483647. A double holds it exactly, so Put can turn it back into a whole
// number without rounding.
constexpr double kIntMax = std::numeric_limits<int32_t>::max();

// One row of the table: inside must read and past must be refused. They need not sit at the same
// end of the range: the fans row pairs INT_MAX with -1, so it checks that the top reads and that a
// negative count does not.
struct Case {
    const char* what;
    // Returns a reference into the slot it is given, so one row can patch two separate copies. It
    // may also change other values of that slot first, as the row with a maximum of 80 does.
    std::function<Json&(Json&)> at;  // the value in the slot
    double inside;
    double past;
};

// The non-const operator[] adds a null entry for a key that is not there, so the key must be spelt
// as the slot spells it or the patch lands beside the real value.
Json& Current(Json& s, const char* key) { return s["CurrentComic"][key]; }

// Built once on the first call. The index paths in the rows, such as HistoryComic[0] or scores[0],
// rely on Slot() having put an entry in those lists.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"money", [](Json& s) -> Json& { return s["Money"]; }, SlotRanges::kMoneyCeiling,
         SlotRanges::kMoneyCeiling * 1.01},
        {"money below 0", [](Json& s) -> Json& { return s["Money"]; }, 0, -1},
        {"money 3.4e38", [](Json& s) -> Json& { return s["Money"]; }, 0, 3.4e38},
        {"knowledge", [](Json& s) -> Json& { return s["Konknowledge"]; }, SlotRanges::kKnowledgeCeiling,
         SlotRanges::kKnowledgeCeiling * 1.01},
        {"knowledge below 0", [](Json& s) -> Json& { return s["Konknowledge"]; }, 0, -0.5},
        {"fans", [](Json& s) -> Json& { return s["GamerData"]["Fans"]; }, kIntMax, -1},
        {"stamina over its maximum", [](Json& s) -> Json& { return s["GamerData"]["Physical"]; }, 100, 100.5},
        {"stamina over a maximum below 100",
         [](Json& s) -> Json& {
             // Lowers the slot's own maximum before handing out the stamina. 80 then reads and
             // 80.5 is refused, although both are below 100, so the limit checked is the one saved
             // beside the value.
             s["GamerData"]["MaxPhysical"] = 80;
             return s["GamerData"]["Physical"];
         },
         80, 80.5},
        {"stamina 1e30", [](Json& s) -> Json& { return s["GamerData"]["Physical"]; }, 0, 1e30},
        {"stamina below 0", [](Json& s) -> Json& { return s["GamerData"]["Physical"]; }, 0, -0.5},
        {"maximum stamina", [](Json& s) -> Json& { return s["GamerData"]["MaxPhysical"]; }, 100, 101},
        {"an attribute", [](Json& s) -> Json& { return s["GamerData"]["Attributes"][2]["value"]; }, 100, 101},
        {"an attribute below 0", [](Json& s) -> Json& { return s["GamerData"]["Attributes"][0]["value"]; }, 0, -1},
        {"an attribute of INT_MAX", [](Json& s) -> Json& { return s["GamerData"]["Attributes"][4]["value"]; }, 0,
         kIntMax},
        {"the chapter", [](Json& s) -> Json& { return Current(s, "word"); }, 20, 21},
        {"the chapter INT_MAX", [](Json& s) -> Json& { return Current(s, "word"); }, 1, kIntMax},
        {"the volume", [](Json& s) -> Json& { return Current(s, "vol"); }, SlotRanges::kVolumeCeiling,
         SlotRanges::kVolumeCeiling + 1},
        {"the scale", [](Json& s) -> Json& { return s["CurrentComic"]["scalePairing"]["costMultiplier"]; }, 20,
         SlotRanges::kChaptersPerVolumeCeiling + 1},
        {"the progress", [](Json& s) -> Json& { return Current(s, "Progress"); }, SlotRanges::kProgressCeiling,
         SlotRanges::kProgressCeiling + 0.5},
        {"the progress below 0", [](Json& s) -> Json& { return Current(s, "Progress"); }, 0, -0.5},
        {"the invested chapters", [](Json& s) -> Json& { return Current(s, "worldInput"); },
         SlotRanges::kInvestedChaptersCeiling, SlotRanges::kInvestedChaptersCeiling + 1},
        {"the invested points", [](Json& s) -> Json& { return Current(s, "KnowledgePoints"); }, 0, -1},
        {"the score", [](Json& s) -> Json& { return s["CurrentComic"]["e_Book"]["score"]; }, 100, 100.5},
        {"the viewers", [](Json& s) -> Json& { return s["CurrentComic"]["e_Book"]["numberViewers"]; }, kIntMax, -1},
        {"a volume's rating",
         [](Json& s) -> Json& { return s["CurrentComic"]["signingPhysicalComicBook"]["scores"][0]; }, 100, 100.5},
        {"a finished comic's chapter", [](Json& s) -> Json& { return s["HistoryComic"][0]["word"]; }, 20, 21},
        {"a queued comic's volume", [](Json& s) -> Json& { return s["WaitingSale"][0]["vol"]; }, 1, -1},
        {"a sale day's sales", [](Json& s) -> Json& { return s["SaleDatas"][4]; }, kIntMax, -1},
        {"a sale day's score", [](Json& s) -> Json& { return s["SaveScore"][1]; }, SlotRanges::kSaleDayScoreCeiling,
         SlotRanges::kSaleDayScoreCeiling + 0.5},
        {"a sale day's score below", [](Json& s) -> Json& { return s["SaveScore"][1]; }, SlotRanges::kSaleDayScoreFloor,
         SlotRanges::kSaleDayScoreFloor - 0.5},
    };
    return cases;
}

class SlotRangesTest : public savetest::SaveHubTest {
protected:
    // A serial in its first volume of 20 chapters, one finished comic, one queued volume.
    static Json Slot() {
        // A reference to the running game's comic: the edits below change the state that
        // SlotOfState() writes out at the end.
        auto& comic = savetest::Comic();
        comic.name = "星海漫游";
        // The chapter is checked against this number. With 20 chapters to a volume, chapter 20
        // reads and 21 is refused, for the current comic and for the finished one copied from it.
        comic.scalePairing.costMultiplier = 20;
        comic.word = 3;
        comic.vol = 1;
        comic.signingPhysicalComicBook.scores = {60};
        // Copied after the fields are set, so the finished and the queued comic carry the same
        // scale and rating but are objects of their own.
        ComicData::Instance().historyComic = {std::make_shared<ComicType>(comic)};
        Assets::Script::EntityBooksSystem::EntityBooksData::Instance().waitingSale = {
            std::make_shared<ComicType>(comic)};
        return SlotOfState();
    }
    // A whole number where the game writes one, so only the range is off.
    static void Put(Json& value, double v) {
        // A field stored as a float stays one, and a fraction is written as a float anywhere.
        // Otherwise a whole v goes in as an integer: -1 becomes the integer -1, not -1.0, which
        // could be refused for its kind instead of its range. For a float field the first test
        // settles it and v is not cast, which matters for 3.4e38, far beyond int64_t.
        if (value.is_number_float() || v != static_cast<double>(static_cast<int64_t>(v))) value = v;
        else value = static_cast<int64_t>(v);
    }
};

TEST_F(SlotRangesTest, EachNumberReadsJustInsideItsRangeAndIsRefusedJustPastIt) {
    const Json slot = Slot();
    // The unpatched slot has to read first; if it did not, the refusals in the loop would prove
    // nothing about the ranges.
    ASSERT_TRUE(SlotReader::FromObject(slot));
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.what);
        // Each half of a row starts from a fresh copy, so a patch such as the lowered maximum
        // stamina does not carry over into the next check.
        Json inside = slot;
        Put(c.at(inside), c.inside);
        auto read = SlotReader::FromObject(inside);
        EXPECT_TRUE(read) << read.problem;
        Json past = slot;
        Put(c.at(past), c.past);
        EXPECT_FALSE(SlotReader::FromObject(past));
    }
}

TEST_F(SlotRangesTest, AChapterPastItsScaleIsRefusedWithTheSlotsNameAndChangesNothing) {
    Json slot = Slot();
    // Far past the scale of 20 but still a valid int32_t, so the range check has to catch it and
    // not the conversion to an integer.
    slot["CurrentComic"]["word"] = 2147483647;
    WriteSlot("改过的", slot.dump());
    // The whole state as text, taken before the load. Comparing it afterwards shows a value that
    // was written before the refusal, whichever field it is in.
    const std::string before = savetest::StateText();
    EXPECT_FALSE(Loader()->LoadSaveData(SlotPath("改过的")));
    EXPECT_EQ(savetest::StateText(), before);
    d_.frame();
    EXPECT_TRUE(
        savetest::ToastShown(HubToasts(), Assets::Script::Save::LoadManger::LoadFailedText(SlotPath("改过的"))));
}

}  // namespace
