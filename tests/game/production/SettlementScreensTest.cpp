/*
 * Drives the end region's three components through a finished comic, from the count-ups that fill
 * their labels to the Settlement call that pays out and files the record. SetUp builds the
 * inactive node tree and wires the labels by hand, so a test decides when a screen opens. The
 * count-ups leave their amounts in fields of the reward component, and Settlement pays from those
 * fields, so the order of calls decides what is paid. Money, fans, the current comic and the
 * timers live in singletons, where the tests read the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AuditRig.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/production/RenderE_BookSystem.h"
#include "game/production/RenderFinishInterface.h"
#include "game/production/RenderRewardSystem.h"
#include "game/rules/SettlementRewardSystem.h"
#include "game/state/ComicData.h"

namespace {

// The end region's three screens over a finished comic: 1000 subscribers on
// a platform that keeps 0.3.
class SettlementScreensTest : public RoadScreensFixture {
protected:
    void SetUp() override {
        RoadScreensFixture::SetUp();
        // These totals are static and outlive a fixture, so without the reset a profit from one
        // test could enter the next one's sums.
        SettlementRewardSystem::eBookProfits = 0;
        SettlementRewardSystem::profitsSum = 0;
        auto& c = Comic();
        c.name = "终章";
        c.vol = 3;
        c.e_Book.numberViewers = 5000;
        c.e_Book.numberSubscribers = 1000;
        c.e_Book.score = 80;
        c.e_Book.terrace.Brokerage = 0.3f;
        engine::Node& region = root_->AddChild("EndRegion");
        // The region stays inactive until the labels are wired. Activating it later is enough to
        // make the summary fill its three labels, with no draw call from the test.
        region.SetActive(false);
        engine::Node& summaryNode = region.AddChild("Summary");
        summary = &summaryNode.AddComponent<RenderFinishInterface>();
        summary->comicName = Label(summaryNode, "Name");
        summary->vol = Label(summaryNode, "Vol");
        summary->score = Label(summaryNode, "Score");
        engine::Node& ebookNode = region.AddChild("EBook");
        ebook = &ebookNode.AddComponent<RenderE_BookSystem>();
        // The order of the names fixes the indices used below: 0 is viewers, 2 the platform's
        // share and 3 the profit.
        for (const char* n : {"Viewers", "Subscribers", "Share", "Profit"})
            ebook->NumberS.emplace_back(Label(ebookNode, n));
        engine::Node& rewardNode = region.AddChild("Reward");
        reward = &rewardNode.AddComponent<RenderRewardSystem>();
        for (const char* n : {"Money", "Fans", "Knowledge"}) reward->NumberS.emplace_back(Label(rewardNode, n));
        this->region = &region;
        auto& timers = TimerManager::Instance();
        // The callbacks are empty because only the names matter: they give Settlement something to
        // remove, which the first test then checks.
        for (const char* name : {"ComicData", "ComicNumber"}) timers.RegisterTimer(name, 300, [] {});
    }
    static engine::Text* Label(engine::Node& parent, const char* name) {
        return &parent.AddChild(name).AddComponent<engine::Text>();
    }
    static std::string Text(const engine::ComponentRef<engine::Text>& t) { return t->text(); }
    float Money() const { return Assets::Script::World::World_Data::Instance().Money->Value(); }

    // These point into the tree under root_ and own nothing, so they are valid only as long as
    // that tree lives.
    engine::Node* region = nullptr;
    RenderFinishInterface* summary = nullptr;
    RenderE_BookSystem* ebook = nullptr;
    RenderRewardSystem* reward = nullptr;
};

TEST_F(SettlementScreensTest, CountUpsShowTheSharedProfitAndSettlingPaysIt) {
    region->SetActive(true);
    EXPECT_EQ(Text(summary->comicName), "终章");
    EXPECT_EQ(Text(summary->vol), "3");
    EXPECT_EQ(Text(summary->score), "80");
    ebook->WatchAndSubscribeNumberRuns();
    ebook->PlatformSplitRuns();
    ebook->TotalProfitRuns();
    reward->RenderIncentivePayments();
    reward->RenderRewardFans();
    reward->RenderRewardKnowledgePoints();
    // Long enough for the count-ups to finish: the labels read below must hold final values, not a
    // number on the way up.
    Run(2500);
    engine::Tween::UpdateAll();  // the count-ups run on the frame loop
    EXPECT_EQ(Text(ebook->NumberS[0]), "5000");
    EXPECT_EQ(Text(ebook->NumberS[2]), "0.3");  // the fraction, not a percentage
    // 1000 subscribers times (1 - 0.3) gives 700, and the reward screen must show the same sum.
    EXPECT_EQ(Text(ebook->NumberS[3]), "700");
    EXPECT_EQ(Text(reward->NumberS[0]), "700");
    // The expected rewards are worked out from the same score of 80 and 5000 viewers, so this test
    // checks the wiring and not the formulas.
    SettlementRewardSystem rules;
    EXPECT_EQ(reward->rewardFans, rules.CalculateRewardFans(80, 5000));
    EXPECT_EQ(reward->rewardKnowledgePoints, rules.CalculateRewardPoints(80));

    // Taken before the settlement, which puts another record in currentComic; the later checks
    // need the old one's identity.
    const auto finished = ComicData::Instance().currentComic;
    const int fans = Player().Fans;
    const float knowledge = Knowledge();
    reward->Settlement();
    // The starting money of 1000 plus the profit of 700.
    EXPECT_FLOAT_EQ(Money(), 1700);
    EXPECT_EQ(Player().Fans, fans + reward->rewardFans);
    EXPECT_FLOAT_EQ(Knowledge(), knowledge + static_cast<float>(reward->rewardKnowledgePoints));
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist("ComicData"));
    EXPECT_FALSE(TimerManager::Instance().IsTimerExist("ComicNumber"));
    // An assertion and not an expectation, because back() on an empty list is undefined.
    ASSERT_EQ(ComicData::Instance().historyComic.size(), 1u);
    EXPECT_EQ(ComicData::Instance().historyComic.back(), finished);
    EXPECT_NE(ComicData::Instance().currentComic, finished);
    // What follows a settled comic is a blank record, not a null one, so Comic() can still be
    // read.
    EXPECT_TRUE(Comic().name.empty());
    EXPECT_EQ(Comic().vol, 0);
}

TEST_F(SettlementScreensTest, ASecondSettleOfTheSameComicPaysAndFilesNothing) {
    // No time is run in this test, yet 700 is paid: the amount is kept when the count-up starts,
    // not when its label arrives at the end.
    ebook->TotalProfitRuns();
    reward->RenderIncentivePayments();
    const auto finished = ComicData::Instance().currentComic;
    reward->Settlement();
    // The same record comes back as the current comic (a stale screen, a replayed click).
    ComicData::Instance().currentComic = finished;
    reward->Settlement();
    EXPECT_FLOAT_EQ(Money(), 1700);
    EXPECT_EQ(ComicData::Instance().historyComic.size(), 1u);
    // The refused second call also leaves the current record in place; it does not swap in a blank
    // one.
    EXPECT_EQ(ComicData::Instance().currentComic, finished);
}

TEST_F(SettlementScreensTest, SettlingWithoutCountUpsPaysTheLastAmountsKept) {
    reward->Settlement();  // nothing counted up yet: nothing paid
    EXPECT_FLOAT_EQ(Money(), 1000);
    // A settlement that pays nothing still files the comic.
    EXPECT_EQ(ComicData::Instance().historyComic.size(), 1u);
    // The next comic settles with the amounts the screen kept from the last count-ups.
    reward->incentivePayments = 250;
    // This call is not taken for a repeat because the first one put a new record in place. It pays
    // 250 on top of 1000 and files a second entry.
    reward->Settlement();
    EXPECT_FLOAT_EQ(Money(), 1250);
    EXPECT_EQ(ComicData::Instance().historyComic.size(), 2u);
}

}  // namespace
