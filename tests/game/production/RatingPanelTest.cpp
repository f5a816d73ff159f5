/*
 * Checks the rating screen: how a value turns into stars, and where a rating leads.
 * RenderComicScores rates the current comic and sets selectTableIndex, which SelectShowDataTable
 * then acts on: 0 leads to the serial, 1 to the sales chart, and -1 stands for a volume already
 * rated. A published comic is only shown its score, while one on sale also gets a rating stored
 * for the volume and a place in the sales queue.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AuditRig.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RingChart.h"
#include "engine/ui/Text.h"
#include "game/production/RenderSystem.h"
#include "game/production/Render_comic_scores.h"
#include "game/state/ComicData.h"

namespace {

using Stars = std::vector<engine::ComponentRef<engine::Image>>;

class RatingPanelTest : public RoadScreensFixture {
protected:
    void SetUp() override {
        RoadScreensFixture::SetUp();
        engine::Node& panel = root_->AddChild("Rating");
        scores = &panel.AddComponent<Render_comic_scores>();
        for (Stars* row : {&scores->Score1, &scores->Score2, &scores->Score3})
            for (int i = 0; i < 5; ++i) row->emplace_back(&panel.AddChild("Star").AddComponent<engine::Image>());
        scores->OveralRating = &panel.AddChild("Ring").AddComponent<engine::RingChart>();
        for (int i = 0; i < 3; ++i)
            scores->ComicMedia.emplace_back(&panel.AddChild("Media").AddComponent<engine::Text>());
        production = &root_->AddChild("Production");
        chart = &root_->AddChild("Sales");
        // Hidden from the start, so a visible chart later proves that SelectShowDataTable opened
        // it.
        chart->SetActive(false);
        sales = &chart->AddComponent<RenderSystem>();
        // The order matters, because selectTableIndex counts into it: production at 0, the chart
        // at 1.
        scores->DataTable = {production, chart};
    }
    // A fill of 0 in the table means an unlit star, which is not drawn empty but full and white.
    // So {1, 0.5, 0} expects fill amounts of 1, 0.5 and 1, the last in white.
    static void Expect(const Stars& row, std::vector<float> fills, const engine::Color& lit) {
        // Leaves only this helper on a mismatch; the calling test goes on.
        ASSERT_EQ(row.size(), fills.size());
        for (std::size_t i = 0; i < row.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(row[i]->fillAmount, fills[i] == 0 ? 1.0f : fills[i]);
            EXPECT_EQ(row[i]->color, fills[i] == 0 ? engine::Color::White() : lit);
        }
    }

    Render_comic_scores* scores = nullptr;
    RenderSystem* sales = nullptr;
    engine::Node *production = nullptr, *chart = nullptr;
};

const engine::Color kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1}, kRed{1, 0, 0, 1};

TEST_F(RatingPanelTest, StarRowsByValue) {
    struct Case {
        double value;
        std::vector<float> fills;
        engine::Color lit;
    };
    // Whole stars come first, then the fraction as a partly filled one: 3.49 is three full and one
    // at 0.49. The colour depends on the value as a whole, and 3.5 is the first of these to be
    // yellow, with 3.49 still red.
    const Case cases[] = {
        {4.5, {1, 1, 1, 1, 0.5f}, kGreen},
        {3.5, {1, 1, 1, 0.5f, 0}, kYellow},
        {3.49, {1, 1, 1, 0.49f, 0}, kRed},
        {2.5, {1, 1, 0.5f, 0, 0}, kRed},
        // More than the row holds: all full, no fraction.
        {24, {1, 1, 1, 1, 1}, kGreen},
        {0, {0, 0, 0, 0, 0}, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The cases share one row, so the lit stars of the case before, such as the five green
        // ones of 24, must be cleared first.
        Render_comic_scores::ClearStars(scores->Score1);
        Render_comic_scores::RenderStars(scores->Score1, c.value);
        Expect(scores->Score1, c.fills, c.lit);
    }
}

TEST_F(RatingPanelTest, APublishedComicSplitsItsScoreAndContinuesIntoTheSerial) {
    Comic().comicStart = ComicStart::Published;
    Comic().e_Book.score = 90;
    scores->RenderComicScores();
    EXPECT_FLOAT_EQ(scores->OveralRating->Value(), 90);
    // A score of 90 gives three stars in each of the three rows, red because 3 lies below 3.5. The
    // ring shows the 90 undivided.
    for (const Stars* row : {&scores->Score1, &scores->Score2, &scores->Score3}) Expect(*row, {1, 1, 1, 0, 0}, kRed);
    EXPECT_EQ(scores->selectTableIndex, 0);
    EXPECT_TRUE(Queue().empty());
    std::set<std::string> names;
    for (const auto& m : scores->ComicMedia) names.insert(m->text());
    // A set drops repeats, so three entries mean that the three media names differ.
    EXPECT_EQ(names.size(), 3u);
    // No production panel on DataTable[0]: the serial cannot start and the chart stays hidden.
    scores->SelectShowDataTable();
    EXPECT_FALSE(chart->activeSelf());
}

TEST_F(RatingPanelTest, AVolumeOnSaleIsRatedQueuedAndOpensTheChart) {
    Comic().comicStart = ComicStart::Sale;
    Comic().vol = 2;
    Comic().e_Book.score = 90;
    scores->RenderComicScores();
    const auto& ratings = Comic().signingPhysicalComicBook.scores;
    // Ratings begin with volume 2, so volume v is kept at index v - 2 and this list has one entry.
    ASSERT_EQ(ratings.size(), 1u);
    EXPECT_EQ(scores->selectTableIndex, 1);
    ASSERT_EQ(Queue().size(), 1u);
    // Compares pointers: the queue holds the comic itself, so later sales are booked on the same
    // object.
    EXPECT_EQ(Queue()[0], ComicData::Instance().currentComic);
    EXPECT_EQ(scores->ComicMedia[0]->text(), "漫报");
    scores->SelectShowDataTable();
    EXPECT_TRUE(chart->activeSelf());
    EXPECT_TRUE(sales->watching());
}

TEST_F(RatingPanelTest, AHouseSignedLateRatesTheCurrentVolumeAtItsOwnPlace) {
    Comic().comicStart = ComicStart::Sale;
    Comic().vol = 4;  // signed at the fourth volume: volumes 2 and 3 were never sold
    Comic().e_Book.score = 70;
    scores->RenderComicScores();
    const auto& ratings = Comic().signingPhysicalComicBook.scores;
    // Volume 4 belongs at index 4 - 2 = 2, and the two places before it are filled with the same
    // rating to keep the index right. Only the current volume is queued.
    ASSERT_EQ(ratings.size(), 3u);
    EXPECT_EQ(ratings[0], ratings[2]);
    EXPECT_EQ(ratings[1], ratings[2]);
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(scores->selectTableIndex, 1);
}

TEST_F(RatingPanelTest, AVolumeIsRatedAndQueuedOnce) {
    Comic().comicStart = ComicStart::Sale;
    Comic().vol = 2;
    Comic().e_Book.score = 90;
    scores->RenderComicScores();
    // A copy, not a reference, so the check after the second call compares against the ratings as
    // they were.
    const auto ratings = Comic().signingPhysicalComicBook.scores;
    ASSERT_EQ(ratings.size(), 1u);
    scores->RenderComicScores();
    EXPECT_EQ(Comic().signingPhysicalComicBook.scores, ratings);
    EXPECT_EQ(Queue().size(), 1u);
    EXPECT_EQ(scores->selectTableIndex, -1);
    // The next volume gets its own.
    Comic().vol = 3;
    scores->RenderComicScores();
    EXPECT_EQ(Comic().signingPhysicalComicBook.scores.size(), 2u);
    EXPECT_EQ(Queue().size(), 2u);
}

TEST_F(RatingPanelTest, NameDrawsEndWithDifferentNamesWhateverTheTable) {
    // A table that repeats a name, and a generator that keeps drawing row 0.
    const std::vector<MappingTable> repeats{{0, "甲"}, {1, "甲"}, {2, "乙"}, {3, "丙"}};
    auto names = Render_comic_scores::RandomCreateComicMedia(repeats);
    // Repeated names count once, and the draw must end even though the generator never leaves row
    // 0.
    EXPECT_EQ(names, (std::vector<std::string>{"甲", "乙", "丙"}));
    // The names come back in the order drawn, not in table order: 3 is the row of the name that
    // comes out first.
    rng_.Push(3);
    rng_.Push(0);
    rng_.Push(1);
    rng_.Push(2);
    names = Render_comic_scores::RandomCreateComicMedia(repeats);
    EXPECT_EQ(names, (std::vector<std::string>{"丙", "甲", "乙"}));
    // Fewer than three names: the draw still ends.
    EXPECT_EQ(Render_comic_scores::RandomCreateComicMedia({{0, "甲"}, {1, "甲"}}), std::vector<std::string>{"甲"});
    EXPECT_TRUE(Render_comic_scores::RandomCreateComicMedia({}).empty());
}

}  // namespace
