/*
 * Follows signed volumes from the sales queue to their payment. Hour moves the game clock, and
 * with it an opened chart sells, draws the day's bar and, after the last day's last hour, pays the
 * entry and takes it off the queue. Game hours do not use up the payout message's five seconds;
 * those pass with Run on the manual clock. Update then closes the chart once the message is gone.
 * Queue, sales figures and money are global, so tests compare amounts before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>

#include "AuditRig.h"
#include "engine/core/Log.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Text.h"
#include "game/production/RenderSystem.h"
#include "game/state/ComicData.h"
#include "game/state/GamerData.h"
#include "tests/support/SignedVolume.h"

namespace {

using Assets::Script::EntityBooksSystem::EntityBooksData;

// The sales chart with its bar chart and tooltip; volumes of signed comics.
class SalesChartTest : public RoadScreensFixture {
protected:
    void SetUp() override {
        RoadScreensFixture::SetUp();
        Player().Fans = 1000;
        chartNode = &root_->AddChild("SalesChart");
        bars = &chartNode->AddComponent<engine::BarChart>();
        chart = &chartNode->AddComponent<RenderSystem>();
        // The chart switches this outer node, while the tests read the text below it. The text is
        // visible in the hierarchy only if both the tooltip and the chart are active.
        engine::Node& tip = chartNode->AddChild("Tooltip");
        tooltip = &tip.AddChild("Text").AddComponent<engine::Text>();
        tip.SetActive(false);
        chart->Tooltip = &tip;
        chartNode->SetActive(false);
    }
    static std::shared_ptr<ComicType> Signed(int costMultiplier, float rating, float buyout = 0) {
        return testsupport::SignedVolume(costMultiplier, rating, buyout);
    }
    // Runs the clock until the queue has emptied (at most `hours`); the hours it took.
    int SellOut(int hours) {
        for (int h = 1; h <= hours; ++h) {
            Hour();
            if (Queue().empty()) return h;
        }
        // Still selling after the given hours; -1 can't be mistaken for a count, which starts at
        // 1.
        return -1;
    }
    static const EntityBooksData& Books() { return EntityBooksData::Instance(); }
    float Money() const { return Assets::Script::World::World_Data::Instance().Money->Value(); }

    engine::Node* chartNode = nullptr;
    engine::BarChart* bars = nullptr;
    RenderSystem* chart = nullptr;
    engine::Text* tooltip = nullptr;
};

TEST_F(SalesChartTest, ADayIsDrawnHourByHourAndReachesTheDaysSales) {
    chart->WaitQueue(Signed(20, 72.25f));
    chartNode->SetActive(true);
    Hour();
    // The whole day's total is fixed in its first hour and then split into 24 parts that add up to
    // it. The bar starts at the first part and grows from there.
    const int day0 = Books().saleDatas[0];
    ASSERT_GT(day0, 0);
    EXPECT_FLOAT_EQ(Books().scoreDatas[0], 72.25f);
    // Series 1 holds the rating and series 0 the sales. Only the drawn value is rounded; the
    // stored one stays 72.25.
    EXPECT_DOUBLE_EQ(bars->Value(1, 0), 72.2f);  // one decimal, halves to even
    const auto& parts = chart->hourlyParts();
    ASSERT_EQ(parts.size(), 24u);
    EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), day0);
    EXPECT_DOUBLE_EQ(bars->Value(0, 0), parts[0]);
    Hour(22);
    EXPECT_EQ(chart->hour(), 23);
    Hour();
    EXPECT_DOUBLE_EQ(bars->Value(0, 0), day0);
    // The 24th hour completes the bar and turns the day over at once, so the next day's total
    // exists before its first hour is sold.
    EXPECT_EQ(chart->day(), 1);
    EXPECT_EQ(chart->hour(), 0);
    EXPECT_GT(Books().saleDatas[1], 0);
}

TEST_F(SalesChartTest, ReopenedMidDayTheDaysBarShowsOnlyTheHoursSoldSoFar) {
    Player().Fans = 1'000'000;         // thousands a day: every hour sells some
    chart->WaitQueue(Signed(15, 80));  // three sale days
    chartNode->SetActive(true);
    Hour();
    // Closed for some hours of a running clock, then opened; then closed and
    // opened again with the clock paused.
    for (const int closedHours : {4, 12, 6, 3, 20}) {
        // With the first hour, the closings end at hours 5, 17, 23, 26 and 46 of 72. The last two
        // fall on day 1, at hours 2 and 22, where the bar of day 0 must stand at its full total.
        chartNode->SetActive(false);
        Hour(closedHours);
        // The first round opens after hours sold while hidden, the second with no time gone by.
        // Redrawing must give the same sum both times and not add the hours again.
        for (int reopening = 0; reopening < 2; ++reopening) {
            SCOPED_TRACE(std::to_string(chart->day()) + "/" + std::to_string(chart->hour()));
            chartNode->SetActive(false);
            chartNode->SetActive(true);
            const auto day = static_cast<std::size_t>(chart->day());
            const auto& parts = chart->hourlyParts();
            const int soFar = std::accumulate(parts.begin(), parts.begin() + chart->hour(), 0);
            EXPECT_DOUBLE_EQ(bars->Value(0, static_cast<int>(day)), soFar);
            EXPECT_LT(soFar, Books().saleDatas[day]);
            if (day > 0) {
                EXPECT_DOUBLE_EQ(bars->Value(0, static_cast<int>(day) - 1), Books().saleDatas[day - 1]);
            }
        }
    }
}

TEST_F(SalesChartTest, EachEntrySellsForItsDaysAndIsPaidOnce) {
    struct Case {
        int costMultiplier;
        int days;
    };
    // A sale lasts a fifth of the multiplier in days, and at least one: 15 gives 3, 40 gives 8,
    // and 4 still gives 1.
    for (const Case c : {Case{15, 3}, Case{20, 4}, Case{25, 5}, Case{4, 1}, Case{40, 8}}) {
        SCOPED_TRACE(c.costMultiplier);
        auto comic = Signed(c.costMultiplier, 80);
        chart->WaitQueue(comic);
        chartNode->SetActive(true);
        int sold = 0;
        const float before = Money();
        Hour(24 * c.days - 1);
        // Adds up all five places even for a shorter sale, so figures left from the case before
        // would spoil the sum checked below.
        for (int d = 0; d < 5; ++d) sold += Books().saleDatas[static_cast<std::size_t>(d)];
        // After day five the row is used again, so an eight-day total can't be read from it; -1
        // skips that comparison.
        if (c.days > 5) sold = -1;  // a longer sale starts a new row of five days
        EXPECT_FLOAT_EQ(Money(), before);
        EXPECT_EQ(Queue().size(), 1u);
        Hour();  // the last hour of the last day
        EXPECT_TRUE(Queue().empty());
        const auto& terms = comic->signingPhysicalComicBook;
        if (sold >= 0) {
            EXPECT_FLOAT_EQ(terms.bookSalesValue, static_cast<float>(sold));
        }
        EXPECT_GT(terms.bookSalesValue, 0);
        // The player receives a share of the turnover: price times copies sold times the
        // contract's split.
        EXPECT_FLOAT_EQ(Money() - before, terms.bookPrice * terms.bookSalesValue * terms.bookDivideInto);
        EXPECT_EQ(tooltip->text(), "主人，漫画第2卷销售结束了，开始结算你的资金了");
        EXPECT_FALSE(chart->watching());
        // The last payout's message is on screen with the money, for its 5 s;
        // then the ended chart closes with it.
        EXPECT_TRUE(tooltip->node()->activeInHierarchy());
        const float paid = Money();
        // Two further days must not pay the entry a second time. They also leave the message's
        // five seconds untouched, as the check after Run(4900) shows.
        Hour(48);
        EXPECT_FLOAT_EQ(Money(), paid);
        Run(4900);
        chart->Update();
        EXPECT_TRUE(tooltip->node()->activeInHierarchy());
        // 4900 + 200 passes the 5000 ms at which the message goes. The chart itself stays until
        // the next Update.
        Run(200);
        EXPECT_FALSE(tooltip->node()->activeInHierarchy());
        chart->Update();
        EXPECT_FALSE(chartNode->activeSelf());
        // The cases all sell volume 2 and expect the same text, so a leftover message would let
        // the next case pass without one.
        tooltip->SetText("");
    }
}

TEST_F(SalesChartTest, TheLastHourIsDrawnBeforeTheSaleEnds) {
    Player().Fans = 1'000'000;  // thousands a day: no hour sells nothing
    chart->WaitQueue(Signed(4, 80));
    chartNode->SetActive(true);
    Hour(23);
    const int day = Books().saleDatas[0];
    // With this many fans the last hour has sales of its own, so the bar must still be short of
    // the total here.
    ASSERT_LT(bars->Value(0, 0), day);
    Hour();
    ASSERT_TRUE(Queue().empty());
    EXPECT_DOUBLE_EQ(bars->Value(0, 0), day);
}

TEST_F(SalesChartTest, ThePayoutMessageShowsEvenWhenTheChartWasClosed) {
    chart->WaitQueue(Signed(4, 80));  // one sale day
    chartNode->SetActive(true);
    Hour();
    chartNode->SetActive(false);  // the player closed it
    Hour(23);
    EXPECT_TRUE(Queue().empty());
    // Selling went on while the chart was hidden, and the payout opens it again, since the message
    // sits below the chart's node.
    EXPECT_TRUE(chartNode->activeSelf());
    EXPECT_TRUE(tooltip->node()->activeInHierarchy());
    // Dismissed early, it goes, and the chart with it; nothing stale is left.
    chart->Tooltip.get()->SetActive(false);
    chart->Update();
    EXPECT_FALSE(chartNode->activeSelf());
    // Runs past the message's original end, so its timer has had the chance to act on a message
    // already dismissed.
    Run(6000);
    chartNode->SetActive(true);
    EXPECT_FALSE(tooltip->node()->activeInHierarchy());
}

TEST_F(SalesChartTest, OpenedWithNothingOnSaleItKeepsTheLastSaleUntilClosed) {
    chart->WaitQueue(Signed(4, 80));
    chartNode->SetActive(true);
    Hour(24);
    ASSERT_TRUE(Queue().empty());
    Run(5100);
    chart->Update();
    ASSERT_FALSE(chartNode->activeSelf());
    const double lastDay = bars->Value(0, 0);
    ASSERT_GT(lastDay, 0);
    chartNode->SetActive(true);
    Hour(30);
    // Closing belongs to a payout message. This opening had none, so Update leaves the chart open
    // with the last sale's bars and without a watch on the clock.
    chart->Update();
    EXPECT_TRUE(chartNode->activeSelf());
    EXPECT_FALSE(tooltip->node()->activeInHierarchy());
    EXPECT_DOUBLE_EQ(bars->Value(0, 0), lastDay);
    EXPECT_FALSE(chart->watching());
    // A volume queued while it stands open is sold on it from the next hour.
    chart->WaitQueue(Signed(4, 60));
    EXPECT_TRUE(chart->watching());
    Hour();
    EXPECT_FLOAT_EQ(Books().scoreDatas[0], 60);
    EXPECT_EQ(chart->hour(), 1);
}

TEST_F(SalesChartTest, TwoVolumesOfOneComicAreSoldOneAfterTheOtherEachPaidOnce) {
    auto comic = Signed(15, 80);
    // One rating for volume 2 and one for volume 3, matching the two entries of the same comic in
    // the queue.
    comic->signingPhysicalComicBook.scores = {80, 60};
    comic->vol = 3;
    chart->WaitQueue(comic);
    chart->WaitQueue(comic);
    chartNode->SetActive(true);
    std::vector<float> payouts;
    float last = Money();
    // Two sales of three days take 144 hours. The five extra hours would show a third payout.
    for (int h = 0; h < 24 * 6 + 5; ++h) {
        Hour();
        // Payouts are noticed as changes of the balance, so the test needs no knowledge of their
        // hour or amount.
        if (Money() != last) {
            payouts.push_back(Money() - last);
            last = Money();
        }
    }
    EXPECT_EQ(payouts.size(), 2u);
    EXPECT_TRUE(Queue().empty());
    EXPECT_FALSE(chart->watching());
    // The second volume's sale started with its own counters: it ended three days after the first.
    EXPECT_GT(comic->signingPhysicalComicBook.bookSalesValue, 0);
}

TEST_F(SalesChartTest, AFirstPayoutsMessageShowsWhileTheNextVolumeSells) {
    auto comic = Signed(4, 80);  // one sale day a volume
    comic->signingPhysicalComicBook.scores = {80, 60};
    comic->vol = 3;
    chart->WaitQueue(comic);
    chart->WaitQueue(comic);
    chartNode->SetActive(true);
    Hour(24);
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_TRUE(tooltip->node()->activeInHierarchy());
    EXPECT_EQ(tooltip->text(), "主人，漫画第2卷销售结束了，开始结算你的资金了");
    Run(5100);
    EXPECT_FALSE(tooltip->node()->activeInHierarchy());
    // The message has gone, but an entry is still in the queue, so this Update must not close the
    // chart as it does after the last payout.
    chart->Update();
    EXPECT_TRUE(chartNode->activeSelf());  // the next volume is still on sale
    Hour(24);
    EXPECT_TRUE(Queue().empty());
    EXPECT_TRUE(tooltip->node()->activeInHierarchy());
    EXPECT_EQ(tooltip->text(), "主人，漫画第3卷销售结束了，开始结算你的资金了");
    Run(5100);
    chart->Update();
    EXPECT_FALSE(chartNode->activeSelf());
}

TEST_F(SalesChartTest, ABoughtOutVolumeGetsNeitherMoneyNorMessage) {
    auto comic = Signed(15, 80, 5000);
    chart->WaitQueue(comic);
    chartNode->SetActive(true);
    const float before = Money();
    // A buyout changes the payment, not the sale: it takes the same 72 hours and the copies are
    // still counted.
    EXPECT_EQ(SellOut(24 * 3), 24 * 3);
    EXPECT_FLOAT_EQ(Money(), before);
    EXPECT_EQ(tooltip->text(), "");
    // The parent of the text is the tooltip node that the chart would have switched on.
    EXPECT_FALSE(tooltip->node()->parent()->activeSelf());
    EXPECT_GT(comic->signingPhysicalComicBook.bookSalesValue, 0);
}

TEST_F(SalesChartTest, AnEntryWithoutAHouseContractIsSkippedWithALogLine) {
    auto unsigned_ = Signed(15, 80);
    unsigned_->agency.isSigningPhysicalBookAgency = false;
    auto comic = Signed(15, 80);
    chart->WaitQueue(unsigned_);
    chart->WaitQueue(comic);
    chartNode->SetActive(true);
    engine::LogCapture log;
    Hour();
    EXPECT_TRUE(log.Contains("has no publishing-house contract"));
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue()[0], comic);
    // Skipping costs no time: the signed volume behind it sells in the same hour, which leaves 71
    // of its 72 hours for SellOut.
    EXPECT_EQ(chart->hour(), 1);
    EXPECT_EQ(SellOut(24 * 3), 24 * 3 - 1);
    EXPECT_FLOAT_EQ(unsigned_->signingPhysicalComicBook.bookSalesValue, 0);
}

TEST_F(SalesChartTest, SalesGoToTheComicOnSaleNotTheOneInProduction) {
    auto settled = Signed(15, 80);
    chart->WaitQueue(settled);
    chartNode->SetActive(true);
    Hour(10);
    // The queue keeps its own pointer, so replacing the current comic does not touch the sale, and
    // the remaining 62 hours are booked on the old one. Comic() below already means the new, empty
    // comic.
    ComicData::Instance().currentComic = std::make_shared<ComicType>();  // settled meanwhile
    EXPECT_EQ(SellOut(24 * 3), 24 * 3 - 10);
    EXPECT_GT(settled->signingPhysicalComicBook.bookSalesValue, 0);
    EXPECT_GT(settled->signingPhysicalComicBook.bookPrice, 0);
    EXPECT_FLOAT_EQ(Comic().signingPhysicalComicBook.bookSalesValue, 0);
    EXPECT_FLOAT_EQ(Comic().signingPhysicalComicBook.bookPrice, 0);
}

TEST_F(SalesChartTest, ShowingTheChartAgainWatchesTheClockOnce) {
    auto& clock = Assets::Script::World_Timer::Instance()._observable;
    chart->WaitQueue(Signed(15, 80));
    chartNode->SetActive(true);
    ASSERT_TRUE(chart->watching());
    const std::size_t watchers = clock.WatcherCount("Timer");
    chartNode->SetActive(false);
    chartNode->SetActive(true);
    // Showing the chart again must not add a second watcher, or an hour would be sold twice.
    EXPECT_EQ(clock.WatcherCount("Timer"), watchers);
    Hour();
    EXPECT_EQ(chart->hour(), 1);
    // Hidden by its close button it goes on selling.
    chartNode->SetActive(false);
    Hour();
    EXPECT_EQ(chart->hour(), 2);
    chartNode->Destroy();
    engine::Node::FlushDestroyed();
    // The chart's single watcher ends with its node, not with hiding it.
    EXPECT_EQ(clock.WatcherCount("Timer"), watchers - 1);
}

}  // namespace
