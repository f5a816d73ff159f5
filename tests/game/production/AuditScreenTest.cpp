/*
 * Checks the audit from its start to the rating panel: which comments a score can bring, how the
 * bar and the figure advance, and when an audit is refused. RenderAuditRegion fixes the score,
 * opens the review and starts timers; each timer step then moves the bar by a tenth, and the tenth
 * step closes the review and opens the rating. RenderPhysicalAudit first checks contract and
 * volume and then runs an audit in the same way. Run moves the time on, and random draws can be
 * queued in rng_.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AuditRig.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/production/Render_Audit_Region.h"
#include "game/production/Render_Comic_Scores_Info.h"
#include "game/production/Render_comic_scores.h"
#include "game/state/ComicData.h"

namespace {

// An audit with its bar, figure, four comments and a rating panel, in code.
class AuditScreenTest : public RoadScreensFixture {
protected:
    void SetUp() override {
        RoadScreensFixture::SetUp();
        engine::Node& host = root_->AddChild("Audit");
        audit = &host.AddComponent<Render_Audit_Region>();
        review = &host.AddChild("Review");
        // Review, rating, figure and comments all start hidden, so a test that finds one active
        // knows that the audit showed it.
        review->SetActive(false);
        engine::Node& frame = review->AddChild("BarFrame");
        engine::RectSpec placed;
        // With both anchors at 0 the offsets are plain distances from the parent's corner, which
        // makes the frame 754 wide and 140 high.
        placed.anchorMin = placed.anchorMax = {0, 0};
        placed.offsetMin = {100, 500};
        placed.offsetMax = {854, 640};
        frame.SetRect(placed);
        engine::Node& bar = frame.AddChild("Bar");
        audit->ProgressBar = &bar.AddComponent<engine::Image>();
        engine::Node& runner = frame.AddChild("Runner");
        // The same spec is used again with its anchors unchanged, so the figure is a 96 by 96
        // square at the corner of the frame.
        placed.offsetMin = {0, 0};
        placed.offsetMax = {96, 96};
        runner.SetRect(placed);
        audit->Villain = &runner.AddComponent<engine::Image>();
        runner.SetActive(false);
        for (int i = 0; i < 4; ++i) {
            engine::Node& c = review->AddChild("Comment" + std::to_string(i));
            audit->DiscussionContents.emplace_back(&c.AddComponent<engine::Text>());
            c.SetActive(false);
        }
        rating = &host.AddChild("Rating");
        rating->SetActive(false);
        scores = &rating->AddComponent<Render_comic_scores>();
        rating->AddComponent<Render_Comic_Scores_Info>();
        audit->PlatformReview = review;
        audit->RatingPanel = rating;
        Comic().comicStart = ComicStart::Published;
    }
    // Equal texts collapse in a set, so comparing with a set of one element proves that all four
    // labels read the same.
    std::set<std::string> Shown() {
        std::set<std::string> out;
        for (const auto& label : audit->DiscussionContents) out.insert(label->text());
        return out;
    }

    Render_Audit_Region* audit = nullptr;
    Render_comic_scores* scores = nullptr;
    engine::Node *review = nullptr, *rating = nullptr;
};

TEST_F(AuditScreenTest, CommentsComeOnlyFromTheBandOfTheScore) {
    struct Case {
        float score;
        double draw;
        const char* kind;
    };
    // The score picks the band and the draw picks the kind within it. The same draw of 0.59 gives
    // a positive comment at 85 but a neutral one at 60. Pairs such as 85 and 84.9, or 0.59 and
    // 0.6, sit on both sides of a limit.
    const Case cases[] = {
        {95, 0.0, "好评"},     {95, 0.79, "好评"},    {90, 0.8, "中评"},     {90, 0.999, "中评"},  // never negative
        {85, 0.59, "好评"},    {85, 0.6, "中评"},     {85, 0.95, "差评"},    {84.9f, 0.05, "好评"},
        {60, 0.59, "中评"},    {59.99f, 0.0, "中评"}, {40, 0.0, "中评"},     {40, 0.4, "差评"},  // no positive below 60
        {39.9f, 0.19, "中评"}, {20, 0.2, "差评"},     {19.99f, 0.0, "差评"}, {0, 0.0, "差评"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " / " + std::to_string(c.draw));
        for (int i = 0; i < 4; ++i) {
            // Each comment takes two draws, first the kind and then the row. Four comments use up
            // all eight, so nothing is left over to shift the next case.
            rng_.Push(c.draw);
            rng_.Push(0);  // the row of the table
        }
        audit->RanderAuditorsAppraise(c.score);
        EXPECT_EQ(Shown(), std::set<std::string>{c.kind});
        for (const auto& label : audit->DiscussionContents) EXPECT_TRUE(label->node()->activeSelf());
    }
}

TEST_F(AuditScreenTest, AnEmptyTableOfTheBandLeavesTheCommentBlank) {
    JsonData::Instance().ReviewComments_NegativeReviews.clear();
    // At 5 even the lowest draw gives a negative comment, so the emptied table is hit without
    // queueing any draws. The label becomes blank; no other table is used instead.
    audit->RanderAuditorsAppraise(5);
    EXPECT_EQ(Shown(), std::set<std::string>{""});
}

TEST_F(AuditScreenTest, TenStepsThenTheRatingPanelAndTheNextAuditStartsAfresh) {
    auto& timers = TimerManager::Instance();
    audit->RenderAuditRegion();
    EXPECT_TRUE(timers.AllTimersStarted());
    EXPECT_TRUE(review->activeSelf());
    // The score is settled when the audit starts; the check after the last step shows that the
    // steps leave it alone.
    const float score = Comic().e_Book.score;
    EXPECT_GE(score, 0);
    Run(0);
    EXPECT_EQ(audit->steps(), 1);  // the first step comes at once
    EXPECT_TRUE(timers.IsTimerExist(Render_Audit_Region::kRunTimer));
    EXPECT_TRUE(audit->Villain->node()->activeSelf());
    // Steps come at 0, 1000, 2000 ms and so on, so 8000 ms make nine steps and a bar of 0.9.
    Run(8000);
    EXPECT_EQ(audit->steps(), 9);
    EXPECT_FLOAT_EQ(audit->ProgressBar->fillAmount, 0.9f);
    EXPECT_FALSE(rating->activeSelf());
    // The tenth step does the whole ending at once: both timers go, the review closes and the
    // rating opens.
    Run(1000);
    EXPECT_EQ(audit->steps(), 10);
    EXPECT_FALSE(audit->running());
    EXPECT_FLOAT_EQ(audit->ProgressBar->fillAmount, 1.0f);
    EXPECT_FALSE(timers.IsTimerExist(Render_Audit_Region::kProgressTimer));
    EXPECT_FALSE(timers.IsTimerExist(Render_Audit_Region::kRunTimer));
    EXPECT_FALSE(review->activeSelf());
    EXPECT_TRUE(rating->activeSelf());
    EXPECT_EQ(scores->selectTableIndex, 0);
    EXPECT_FLOAT_EQ(Comic().e_Book.score, score);

    // Nothing ticks any more; the next audit starts from an empty bar.
    Run(5000);
    EXPECT_EQ(audit->steps(), 10);
    audit->RenderAuditRegion();
    EXPECT_FALSE(rating->activeSelf());
    // The bar is emptied by the start itself, before the new audit's first step.
    EXPECT_FLOAT_EQ(audit->ProgressBar->fillAmount, 0.0f);
    Run(9000);
    // Ten again and not twenty, so the count started over.
    EXPECT_EQ(audit->steps(), 10);
    EXPECT_TRUE(rating->activeSelf());
}

TEST_F(AuditScreenTest, PausingFreezesTheAuditAndResumingStepsAtOnce) {
    auto& timers = TimerManager::Instance();
    timers.StopAllTimers();
    audit->RenderAuditRegion();  // starts the paused clock too
    EXPECT_TRUE(timers.AllTimersStarted());
    Run(3000);
    // Steps at 0, 1, 2 and 3 seconds.
    EXPECT_EQ(audit->steps(), 4);
    timers.StopAllTimers();
    Run(5000);
    // Time spent paused is not made up later.
    EXPECT_EQ(audit->steps(), 4);
    timers.StartAllTimers();
    // No time passes here: resuming brings the next step directly instead of after another second.
    Run(0);
    EXPECT_EQ(audit->steps(), 5);
}

TEST_F(AuditScreenTest, ASecondStartWhileRunningIsRefusedAndTheFigureRunsAlongTheBar) {
    audit->RenderAuditRegion();
    Run(2000);
    // If this start were accepted, the count would begin again and could not stand at 3 below.
    audit->RenderAuditRegion();
    Run(0);
    EXPECT_EQ(audit->steps(), 3);
    // The bar's frame starts at x 100 and is 754 wide: x of the figure's middle
    // = 100 + 377 - 377 + w * progress, where the bar spans the whole frame.
    const auto rect = audit->Villain->node()->WorldRect();
    // Three steps are a progress of 0.3, so the middle is at 100 + 226.2 = 326.2.
    EXPECT_FLOAT_EQ(rect.x + rect.width / 2, 100 + 754 * 0.3f);
    // The frame's middle is at 500 + 70 = 570, and the figure's middle lies 52 from it, at 518.
    EXPECT_FLOAT_EQ(rect.y + rect.height / 2, 500 + 70 - 52);
}

// Each refusal is told to the player (the hub shows it as a toast; this rig
// has no toast list, so it is read from the log line that goes with it).
TEST_F(AuditScreenTest, APhysicalAuditNeedsAHouseContractAndAVolumeNotYetRated) {
    struct Case {
        const char* what;
        bool signed_;
        int vol;
        std::size_t rated;
        std::string told;  // "" when the audit runs
    };
    // Ratings begin with the second volume, so a volume is open while the number of scores is
    // below vol - 1: volume 2 runs with 0 scores, volume 3 with 1, and one score more refuses
    // either.
    const std::vector<Case> cases = {
        {"no house contract", false, 2, 0, Render_Audit_Region::kNoHouseContract},
        {"first volume", true, 1, 0, Render_Audit_Region::kTooEarly},
        {"second volume", true, 2, 0, ""},
        {"second volume rated", true, 2, 1, "第2" + std::string(Render_Audit_Region::kAlreadyRated)},
        {"third volume", true, 3, 1, ""},
        {"third volume rated", true, 3, 2, "第3" + std::string(Render_Audit_Region::kAlreadyRated)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, so that a refusal can be seen to leave the state as it was.
        Comic().comicStart = ComicStart::Shelves;  // a platform offer was viewed last
        Comic().agency.isSigningPhysicalBookAgency = c.signed_;
        Comic().vol = c.vol;
        Comic().signingPhysicalComicBook.scores.assign(c.rated, 70.0f);
        // A fresh capture for each case, so a message from an earlier case cannot satisfy this
        // one.
        engine::LogCapture log;
        audit->RenderPhysicalAudit();
        EXPECT_EQ(audit->running(), c.told.empty());
        if (!c.told.empty()) {
            EXPECT_TRUE(log.Contains("Told the player: " + c.told));
            EXPECT_EQ(Comic().comicStart, ComicStart::Shelves);
            // A refused audit started nothing, so there is nothing to run to its end.
            continue;
        }
        // A signed house sells its volumes whatever offer was viewed since.
        EXPECT_EQ(Comic().comicStart, ComicStart::Sale);
        engine::LogCapture again;
        audit->RenderPhysicalAudit();  // pressed again while it runs
        EXPECT_TRUE(again.Contains(std::string("Told the player: ") + Render_Audit_Region::kAuditRunning));
        // The tenth step falls at 9000 ms. The audit has to finish here, or the next case would be
        // refused because one is still running.
        Run(10500);
        ASSERT_FALSE(audit->running());
    }
}

}  // namespace
