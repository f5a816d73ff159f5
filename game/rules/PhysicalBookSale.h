#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/rules/PhysicalBookScore.h"
#include "game/rules/PublishingHouseDivideInto.h"
#include "game/rules/SalesSystem.h"
#include "game/state/DisplacementTools.h"
#include "game/state/PortionsTools.h"

struct ComicType;
namespace Assets::Script {
struct GameType;
}
namespace Assets::Script::EntityBooksSystem {
class EntityBooksData;
}

namespace game::rules {

// The physical-book sale, one hour of the game clock at a time: sells the
// first queued volume over its sale days, each day's sales spread over 24
// hourly parts; at the end of a volume's days its sales go to that comic's
// contract and the author's share is paid, then the next volume starts. It
// also keeps what the chart shows of the five days, so a chart only draws it.
class PhysicalBookSale {
public:
    using Books = Assets::Script::EntityBooksSystem::EntityBooksData;
    using Player = Assets::Script::GameType;

    static constexpr int kHours = 24;
    static constexpr int kChartDays = 5;
    static constexpr const char* kPayoutMessage = "主人，漫画第{0}卷销售结束了，开始结算你的资金了";

    enum class HourOutcome {
        Sold,          // an hour of sales is drawn
        SoldOut,       // an hour is drawn, the last volume's days are over: the sale ends
        NothingToSell  // the queue was empty: the sale ends, nothing is drawn
    };
    // Told the payout message just before the author's share is paid.
    using PayoutListener = std::function<void(const std::string& message)>;

    explicit PhysicalBookSale(engine::Rng& rng = engine::GlobalRng());

    // Days a volume of this comic is sold for.
    static int SaleDays(const ComicType& comic);

    void OnPayout(PayoutListener listener) { payoutListener_ = std::move(listener); }

    // Puts the comic record itself at the end of the sale queue.
    static void WaitQueue(Books& books, const std::shared_ptr<ComicType>& comic);
    HourOutcome OneHour(Books& books, const Player& player);
    // Forgets the entry on sale, its day and hour (a restore brings another queue).
    void StopSale();
    // The chart shows the five days as the day arrays hold them, the day on
    // sale as far as it has sold.
    void ShowDayArrays(const Books& books);

    bool entryStarted() const { return entryStarted_; }
    int day() const { return day_; }
    int hour() const { return h; }
    int hDataSum() const { return hDataSum_; }
    const std::vector<int>& hourlyParts() const { return to24HourData; }
    // What the chart shows per sale day: the sales drawn so far and the score.
    const std::array<double, kChartDays>& shownSales() const { return shownSales_; }
    const std::array<double, kChartDays>& shownScores() const { return shownScores_; }

private:
    // False when the first entry cannot be sold (dropped, logged).
    bool InitComicBookData(Books& books, const Player& player, ComicType& comic);
    // Index in the comic's ratings of the volume its first queued entry sells.
    static std::size_t VolumeOnSale(const Books& books, const ComicType& comic);
    void CreateComicBookData(Books& books);
    void DrawHour(const Books& books);
    void FinishEntry(Books& books);
    void PayShare(ComicType& comic, int sold);
    void DropFirstEntry(Books& books);
    void EndSale(Books& books);
    int Slot() const { return day_ % kChartDays; }

    Assets::Script::Utility::PortionsTools portionsTools;
    Assets::Script::Utility::DisplacementTools displacementTools;
    PhysicalBookScore physicalBookScore;
    SalesSystem salesSystem;
    PublishingHouseDivideInto publishingHouseDivideInto;
    PayoutListener payoutListener_;
    std::vector<int> to24HourData;
    std::array<double, kChartDays> shownSales_{};
    std::array<double, kChartDays> shownScores_{};
    bool entryStarted_ = false;  // the first entry's days have begun
    int day_ = 0;
    int h = 0;
    int hDataSum_ = 0;
    int soldSoFar_ = 0;  // the entry's sales of its finished days
    float rating_ = 0;   // the entry's volume rating
    int soldVol_ = 0;    // the volume on sale
};

}  // namespace game::rules
