/*
 * Checks the hub's reader feed: once the current comic is out, an hourly tick adds one review to a
 * list backed by a pool of ten rows. The fixture swaps its own texts into the shared JsonData
 * tables, wires the feed on an inactive node and puts the tables back in TearDown. Tests set up
 * ComicData's current comic, activate the node, script the random draws and send hour strings
 * through Tick. They then read the visible rows with Shown and the number of timer watches with
 * Watchers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollList.h"
#include "game/hub/FeedBackCreate.h"
#include "game/state/ComicData.h"

namespace {

using Feedback::FeedBackCreate;

class ReaderFeedTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        auto& t = JsonData::Instance();
        // JsonData is a singleton that outlives the test, so its three lists are copied here
        // before they are overwritten. TearDown relies on the order negative, neutral, positive
        // when it indexes saved_ by 0, 1 and 2.
        saved_ = {t.AudienceReviews_NegativeReviews, t.AudienceReviews_NeutralEvaluation,
                  t.AudienceReviews_PositiveReviews};
        // Twelve distinct texts in each tone, so every review can be told apart.
        std::vector<Comments>* tones[] = {&t.AudienceReviews_NegativeReviews, &t.AudienceReviews_NeutralEvaluation,
                                          &t.AudienceReviews_PositiveReviews};
        for (auto* tone : tones) tone->clear();
        // Review i reads the same in all three tones, so a test that cares only about the pick
        // need not know which tone was drawn.
        for (int i = 0; i < 12; ++i)
            for (auto* tone : tones) tone->push_back(Comments{i, "评论" + std::to_string(i)});
        engine::Node& host = root->AddChild("ReviewsArea");
        // The node stays inactive while the feed's fields are filled in, because activation is
        // what makes the pool and starts the timer watch.
        host.SetActive(false);
        feed = &host.AddComponent<FeedBackCreate>();
        engine::Node& templ = host.AddChild("Template");
        templ.AddChild("Text").AddComponent<engine::Text>();
        templ.SetActive(false);
        feed->messageTemplate = &templ;
        engine::Node& list = host.AddChild("List");
        feed->content = &list.AddChild("Content");
        feed->content->AddComponent<engine::VerticalLayout>().fitContent = true;
        feed->scrollRect = &list.AddComponent<engine::ScrollList>();
        feed->scrollRect->content = feed->content;
    }
    void TearDown() override {
        auto& t = JsonData::Instance();
        t.AudienceReviews_NegativeReviews = saved_[0];
        t.AudienceReviews_NeutralEvaluation = saved_[1];
        t.AudienceReviews_PositiveReviews = saved_[2];
        HubFixture::TearDown();
    }

    // The shown reviews, top to bottom.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        // Pooled rows not in use are inactive and are skipped. child(0) is the Text node that
        // SetUp puts first under the template.
        for (const auto& item : feed->content->children())
            if (item->activeSelf()) texts.push_back(item->child(0)->GetComponent<engine::Text>()->text());
        return texts;
    }
    // One in-game hour; the review drawn is text number `pick` (of any tone).
    void Hour(int pick) {
        // The order of the two pushes matters: the first draw is weighed with the comic's score to
        // choose the tone, the second is the index into that tone's list.
        rng.Push(0.95);
        rng.Push(pick);
        hour_++;
        // The hour wraps at 24 while the date stays put, so hour_ 25 gives "2024-01-02-1:00"
        // again.
        Tick("2024-01-02-" + std::to_string(hour_ % 24) + ":00");
    }
    static std::size_t Watchers() { return Assets::Script::World_Timer::Instance()._observable.WatcherCount("Timer"); }

    FeedBackCreate* feed = nullptr;
    int hour_ = 0;

private:
    std::vector<std::vector<Comments>> saved_;
};

TEST_F(ReaderFeedTest, AReviewAnHourOnceTheComicIsOut) {
    ComicData::Instance().currentComic->e_Book.score = 90;
    feed->node()->SetActive(true);
    ASSERT_EQ(feed->pooled(), 10u);
    Tick("2024-01-02-1:00");
    Tick("2024-01-02-2:00");
    EXPECT_TRUE(Shown().empty()) << "nothing while it waits to be published";
    EXPECT_EQ(rng.Remaining(), 0u) << "and nothing drawn";
    ComicData::Instance().currentComic->comicStart = ComicStart::Published;
    Hour(3);
    EXPECT_EQ(Shown(), std::vector<std::string>{"评论3"});
    Hour(4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"评论3", "评论4"}));
}

// The tone of a review follows the comic's own score: the same draw gives a
// bad review to a poor comic and a good one to a fine comic.
TEST_F(ReaderFeedTest, TheToneOfEachReviewFollowsTheComicsScore) {
    auto& t = JsonData::Instance();
    t.AudienceReviews_NegativeReviews = {Comments{0, "差评"}};
    t.AudienceReviews_NeutralEvaluation = {Comments{0, "中评"}};
    t.AudienceReviews_PositiveReviews = {Comments{0, "好评"}};
    ComicData::Instance().currentComic->comicStart = ComicStart::Published;
    feed->node()->SetActive(true);
    struct Case {
        float score;
        const char* review;
    };
    std::vector<std::string> expected;
    // The draws are 0.5 and 0 in all three rounds, so the score alone moves the tone. Earlier
    // reviews stay on screen, which is why expected grows instead of being replaced.
    for (const Case& c : {Case{10, "差评"}, Case{50, "中评"}, Case{90, "好评"}}) {
        ComicData::Instance().currentComic->e_Book.score = c.score;
        rng.Push(0.5);
        rng.Push(0);
        Tick("2024-01-02-" + std::to_string(++hour_) + ":00");
        expected.push_back(c.review);
        EXPECT_EQ(Shown(), expected) << c.score;
    }
}

TEST_F(ReaderFeedTest, TheEleventhReviewTakesTheOldestPlaceAtTheBottom) {
    ComicData::Instance().currentComic->comicStart = ComicStart::Sale;
    ComicData::Instance().currentComic->e_Book.score = 90;
    feed->poolSize = 10;
    feed->node()->SetActive(true);
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        Hour(i);
        expected.push_back("评论" + std::to_string(i));
    }
    // Twelve hours on ten rows: reviews 0 and 1 have given up their rows, leaving 2 to 11.
    expected.erase(expected.begin(), expected.begin() + 2);
    EXPECT_EQ(Shown(), expected) << "oldest first, newest last";
    EXPECT_EQ(feed->queue().size(), 10u);
    EXPECT_EQ(feed->pooled(), 10u);
    driver->frame();
    EXPECT_FLOAT_EQ(feed->scrollRect->normalizedPosition(), 1.0f) << "scrolled to the newest";
}

TEST_F(ReaderFeedTest, OneWatchHoweverOftenShownAndNoneOnceGone) {
    // The count is taken before activation and compared later, so other watchers of the same timer
    // do not disturb the test.
    const std::size_t before = Watchers();
    for (int i = 0; i < 3; ++i) {
        feed->node()->SetActive(true);
        feed->node()->SetActive(false);
    }
    // This is the fourth activation. A watch left behind by any of the three hidings would push
    // the count past before + 1.
    feed->node()->SetActive(true);
    EXPECT_EQ(Watchers(), before + 1);
    EXPECT_EQ(feed->pooled(), 10u) << "the pool is made once";
    feed->node()->Destroy();
    driver->frame();
    EXPECT_EQ(Watchers(), before);
}

TEST_F(ReaderFeedTest, WithNoComicTheFeedStopsWatchingAndHides) {
    const std::size_t before = Watchers();
    feed->node()->SetActive(true);
    ComicData::Instance().currentComic.reset();
    Tick("2024-01-02-1:00");
    EXPECT_FALSE(feed->node()->activeSelf());
    EXPECT_EQ(Watchers(), before);
    EXPECT_FALSE(feed->watching());
    ComicData::Instance().currentComic->comicStart = ComicStart::Published;
    Tick("2024-01-02-2:00");
    EXPECT_TRUE(Shown().empty()) << "later hours reach it no more";
    feed->node()->SetActive(true);  // the rating panel shows it again
    Hour(2);
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(ReaderFeedTest, ATemplateWithoutTextDropsTheReviewWithALog) {
    ComicData::Instance().currentComic->comicStart = ComicStart::Published;
    // The text goes before the first activation, since that is when the pool is made from the
    // template. Removed later, it would still be present in the pooled rows.
    feed->messageTemplate->child(0)->Destroy();
    driver->frame();
    engine::LogCapture log;
    feed->node()->SetActive(true);
    Hour(0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no text element"));
    EXPECT_TRUE(feed->queue().empty());
}

}  // namespace
