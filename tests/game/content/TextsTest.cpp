// Name and review tables, and the forbidden comic names.
#include <gtest/gtest.h>

#include "game/content/Content.h"
#include "game/state/Comments.h"
#include "game/state/JsonData.h"

namespace content {
namespace {

TEST(ShippedTexts, MediaTablesHoldEnoughDistinctNames) {
    Json t = Table("Data/Media");
    EXPECT_EQ(Keys(t),
              (std::vector<std::string>{"Auditors", "ComicMedia", "AnimeMedia", "TV_DramaMedia", "FilmMedia"}));
    // The rating panel draws three different names, so a table of fewer
    // than three distinct names would never finish drawing.
    struct Case {
        const char* key;
        std::size_t atLeast;
    };
    for (const Case& k : {Case{"Auditors", 6}, Case{"ComicMedia", 3}, Case{"AnimeMedia", 3}, Case{"TV_DramaMedia", 3},
                          Case{"FilmMedia", 3}}) {
        SCOPED_TRACE(k.key);
        auto rows = Keyed<MappingTable>(t, k.key, "Media");
        EXPECT_GE(rows.size(), k.atLeast);
        ExpectIdsArePositions(rows, k.key);
        ExpectDistinctTexts(Texts(rows, [](const MappingTable& m) { return m.name; }), k.key);
    }
}

// The audit draws auditor comments of every tone, the reader feed reader
// reviews of every tone; each band needs a good number to not repeat at once.
TEST(ShippedTexts, BothCommentTablesHoldTwelveDistinctCommentsInEachBand) {
    for (const char* path : {"Data/ReviewComments", "Data/AudienceReviews"}) {
        SCOPED_TRACE(path);
        Json t = Table(path);
        EXPECT_EQ(Keys(t), (std::vector<std::string>{"NegativeReviews", "NeutralEvaluation", "PositiveReviews"}));
        std::vector<std::string> all;
        for (const char* band : {"NegativeReviews", "NeutralEvaluation", "PositiveReviews"}) {
            auto rows = Keyed<Comments>(t, band, path);
            EXPECT_GE(rows.size(), 12u) << band;
            ExpectIdsArePositions(rows, band);
            for (const auto& r : rows) all.push_back(r.text);
        }
        ExpectDistinctTexts(all, path);
    }
}

TEST(ShippedTexts, ForbiddenWordsAreTwentyDistinctWords) {
    auto words = Row<JsonData::ForbiddenWords>(Table("Data/Forbidden words"), "Forbidden words");
    EXPECT_GE(words.words.size(), 20u);
    ExpectDistinctTexts(words.words, "Forbidden words");
    // The forbidden-word check replaces the name with its warning; the
    // warning itself must not be forbidden.
    for (const auto& w : words.words) EXPECT_NE(w, "违禁词，最好重新起一个。");
}

}  // namespace
}  // namespace content
