#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/rules/PhysicalBookSale.h"
#include "tests/support/SignedVolume.h"

namespace {

using game::rules::PhysicalBookSale;
using Outcome = PhysicalBookSale::HourOutcome;
using Assets::Script::EntityBooksSystem::EntityBooksData;

// The sale run hour by hour on the state records alone, with scripted day scores.
class PhysicalBookSaleTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        Player().Fans = 1000;
        sale.OnPayout([this](const std::string& message) { messages.push_back(message); });
    }
    static EntityBooksData& Books() { return EntityBooksData::Instance(); }
    static std::shared_ptr<ComicType> Signed(int costMultiplier, float rating, float buyout = 0) {
        return testsupport::SignedVolume(costMultiplier, rating, buyout);
    }
    Outcome Hours(int n) {
        Outcome last = Outcome::Sold;
        for (int i = 0; i < n; ++i) last = sale.OneHour(Books(), Player());
        return last;
    }

    engine::ScriptedRng rng;
    PhysicalBookSale sale{rng};
    std::vector<std::string> messages;
};

TEST_F(PhysicalBookSaleTest, ADayGrowsHourByHourAndTheNextDaysScoreIsDrawnAroundTheRating) {
    PhysicalBookSale::WaitQueue(Books(), Signed(20, 72.25f));
    rng.Push(52);  // the next day's score: the low end of 72.25 - 20 .. 72.25 + 10
    EXPECT_EQ(Hours(1), Outcome::Sold);
    const int day0 = Books().saleDatas[0];
    ASSERT_GT(day0, 0);
    EXPECT_FLOAT_EQ(Books().scoreDatas[0], 72.25f);
    EXPECT_DOUBLE_EQ(sale.shownScores()[0], 72.2f);  // one decimal, halves to even
    const auto& parts = sale.hourlyParts();
    ASSERT_EQ(parts.size(), 24u);
    EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), day0);
    EXPECT_DOUBLE_EQ(sale.shownSales()[0], parts[0]);
    Hours(23);
    EXPECT_DOUBLE_EQ(sale.shownSales()[0], day0);
    EXPECT_EQ(sale.day(), 1);
    EXPECT_EQ(sale.hour(), 0);
    EXPECT_FLOAT_EQ(Books().scoreDatas[1], 52);
    EXPECT_EQ(Books().saleDatas[1],
              sale.hDataSum() + std::accumulate(sale.hourlyParts().begin(), sale.hourlyParts().end(), 0));
    EXPECT_DOUBLE_EQ(sale.shownSales()[1], 0);  // drawn from the day's first hour on
}

TEST_F(PhysicalBookSaleTest, AVolumeSellsForItsDaysThenItsShareIsPaidOnceWithTheMessage) {
    struct Case {
        int costMultiplier;
        float buyout;
        int days;
    };
    for (const Case c : {Case{15, 0, 3}, Case{4, 0, 1}, Case{15, 5000, 3}}) {
        SCOPED_TRACE(c.costMultiplier * 10000 + static_cast<int>(c.buyout));
        messages.clear();
        auto comic = Signed(c.costMultiplier, 80, c.buyout);
        PhysicalBookSale::WaitQueue(Books(), comic);
        const float before = Money();
        EXPECT_EQ(Hours(24 * c.days - 1), Outcome::Sold);
        EXPECT_FLOAT_EQ(Money(), before);
        int sold = 0;
        for (int d = 0; d < 5; ++d) sold += Books().saleDatas[static_cast<std::size_t>(d)];
        EXPECT_EQ(Hours(1), Outcome::SoldOut);
        const auto& terms = comic->signingPhysicalComicBook;
        EXPECT_TRUE(Books().waitingSale.empty());
        EXPECT_FLOAT_EQ(terms.bookSalesValue, static_cast<float>(sold));
        EXPECT_EQ(Books().saleDatas, (std::array<int32_t, 5>{}));
        EXPECT_EQ(Books().scoreDatas, (std::array<float, 5>{}));
        // The chart keeps the ended sale as its last hour drew it.
        EXPECT_DOUBLE_EQ(sale.shownSales()[static_cast<std::size_t>(c.days - 1)], sale.hDataSum());
        EXPECT_GT(sale.shownSales()[0], 0);
        if (c.buyout != 0) {
            EXPECT_FLOAT_EQ(Money(), before);
            EXPECT_TRUE(messages.empty());
        } else {
            EXPECT_FLOAT_EQ(Money() - before, terms.bookPrice * terms.bookSalesValue * terms.bookDivideInto);
            EXPECT_EQ(messages, std::vector<std::string>{"主人，漫画第2卷销售结束了，开始结算你的资金了"});
        }
        // With nothing queued, the next hours change nothing.
        EXPECT_EQ(Hours(3), Outcome::NothingToSell);
        EXPECT_EQ(messages.size(), c.buyout != 0 ? 0u : 1u);
    }
}

// The serial moves on while its volumes sell: each sale is named after the
// volume it sells and priced from that volume's rating, and the comic's book
// sales add up every volume's.
TEST_F(PhysicalBookSaleTest, EachVolumeSoldIsNamedAndCountedAsItselfWhileTheSerialMovesOn) {
    auto comic = Signed(4, 80);  // one sale day a volume; volume 2 rated 80
    auto& terms = comic->signingPhysicalComicBook;
    PhysicalBookSale::WaitQueue(Books(), comic);
    Hours(10);
    // Volumes 3 and 4 end and are queued while volume 2 still sells.
    for (const float rating : {60.0f, 70.0f}) {
        comic->vol += 1;
        terms.scores.push_back(rating);
        PhysicalBookSale::WaitQueue(Books(), comic);
    }
    Hours(13);
    struct Sold {
        float rating;
        int day;
    };
    std::vector<Sold> sold{{Books().scoreDatas[0], Books().saleDatas[0]}};
    Hours(1);
    for (int entry = 0; entry < 2; ++entry) {
        Hours(23);
        sold.push_back({Books().scoreDatas[0], Books().saleDatas[0]});
        Hours(1);
    }
    EXPECT_TRUE(Books().waitingSale.empty());
    EXPECT_EQ(messages, (std::vector<std::string>{"主人，漫画第2卷销售结束了，开始结算你的资金了",
                                                  "主人，漫画第3卷销售结束了，开始结算你的资金了",
                                                  "主人，漫画第4卷销售结束了，开始结算你的资金了"}));
    ASSERT_EQ(sold.size(), 3u);
    EXPECT_FLOAT_EQ(sold[0].rating, 80);
    EXPECT_FLOAT_EQ(sold[1].rating, 60);
    EXPECT_FLOAT_EQ(sold[2].rating, 70);
    EXPECT_FLOAT_EQ(terms.bookSalesValue, static_cast<float>(sold[0].day + sold[1].day + sold[2].day));
    EXPECT_FLOAT_EQ(terms.bookPrice, 70);  // priced by the volume sold last
}

// Two volumes queued and the serial already in its next, unrated volume: the
// earlier queued volume sells first, under its own number and rating.
TEST_F(PhysicalBookSaleTest, TheEarliestQueuedVolumeSellsFirstWhileTheNextIsNotRatedYet) {
    auto comic = Signed(4, 80);  // volume 2 rated 80
    PhysicalBookSale::WaitQueue(Books(), comic);
    comic->vol = 3;
    comic->signingPhysicalComicBook.scores.push_back(60);
    PhysicalBookSale::WaitQueue(Books(), comic);
    comic->vol = 4;  // written on, not rated
    Hours(1);
    EXPECT_FLOAT_EQ(Books().scoreDatas[0], 80);
    Hours(23);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "主人，漫画第2卷销售结束了，开始结算你的资金了");
}

// One sale day, figured by hand: rating 80, 1000 fans, house 0.5 / 0.1..0.3.
//   price     = 80 / 100 * 100                          = 80
//   base      = (80 / 100) * (1000 * 0.02) / (80 / 100) * 0.5 = 10
//   day 0     = 80 / 100 * 10 + 10                      = 18
//   share     = 0.1 + 0.2 * (16 + 3.6 + 0.06 + 0.02 + 0.1) = 4.056, held at 0.3
//   payout    = 80 * 18 * 0.3                           = 432
TEST_F(PhysicalBookSaleTest, AOneDayVolumeSellsAndPaysTheFiguresWorkedByHand) {
    auto comic = Signed(4, 80);
    PhysicalBookSale::WaitQueue(Books(), comic);
    const float before = Money();
    EXPECT_EQ(Hours(1), Outcome::Sold);
    EXPECT_EQ(Books().saleDatas[0], 18);
    EXPECT_FLOAT_EQ(comic->signingPhysicalComicBook.bookPrice, 80);
    EXPECT_EQ(Hours(23), Outcome::SoldOut);
    EXPECT_FLOAT_EQ(comic->signingPhysicalComicBook.bookSalesValue, 18);
    EXPECT_FLOAT_EQ(comic->signingPhysicalComicBook.bookDivideInto, 0.3f);
    EXPECT_FLOAT_EQ(Money() - before, 432);
}

TEST_F(PhysicalBookSaleTest, ASaleLongerThanTheChartStartsAFreshRowOfFiveDays) {
    PhysicalBookSale::WaitQueue(Books(), Signed(40, 80));  // eight days
    Hours(24 * 5 - 1);
    EXPECT_EQ(sale.day(), 4);
    EXPECT_GT(Books().saleDatas[4], 0);  // the fifth day is drawn and on sale
    Hours(1);
    EXPECT_EQ(sale.day(), 5);
    EXPECT_EQ(sale.shownSales(), (std::array<double, 5>{}));
    EXPECT_EQ(Books().saleDatas[1], 0);
    EXPECT_GT(Books().saleDatas[0], 0);  // the sixth day, in the first column
    Hours(24);
    EXPECT_DOUBLE_EQ(sale.shownSales()[0], Books().saleDatas[0]);
}

TEST_F(PhysicalBookSaleTest, AnEntryThatCannotBeSoldIsTakenOffTheQueueWithALogLine) {
    auto noHouse = Signed(15, 80);
    noHouse->agency.isSigningPhysicalBookAgency = false;
    auto unrated = Signed(15, 80);
    unrated->signingPhysicalComicBook.scores.clear();
    for (const auto& [bad, line] :
         {std::pair{noHouse, "has no publishing-house contract"}, std::pair{unrated, "has no rated volume to sell"}}) {
        SCOPED_TRACE(line);
        sale.StopSale();
        auto comic = Signed(15, 80);
        Books().waitingSale = {bad, comic};
        engine::LogCapture log;
        EXPECT_EQ(Hours(1), Outcome::Sold);
        EXPECT_TRUE(log.Contains(line));
        ASSERT_EQ(Books().waitingSale.size(), 1u);
        EXPECT_EQ(Books().waitingSale[0], comic);
        EXPECT_EQ(sale.hour(), 1);
        EXPECT_FLOAT_EQ(Books().scoreDatas[0], 80);
    }
}

TEST_F(PhysicalBookSaleTest, StoppedItForgetsTheEntryAndStartsTheQueueAfresh) {
    PhysicalBookSale::WaitQueue(Books(), Signed(15, 80));
    Hours(30);
    ASSERT_EQ(sale.day(), 1);
    sale.StopSale();
    EXPECT_FALSE(sale.entryStarted());
    EXPECT_EQ(sale.day(), 0);
    EXPECT_EQ(sale.hour(), 0);
    EXPECT_TRUE(sale.hourlyParts().empty());
    Books().waitingSale = {Signed(15, 60)};  // the restored queue
    Hours(1);
    EXPECT_FLOAT_EQ(Books().scoreDatas[0], 60);
    EXPECT_EQ(sale.hour(), 1);
}

}  // namespace
