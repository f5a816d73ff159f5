#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/BarChart.h"
#include "game/rules/PhysicalBookScore.h"
#include "game/rules/PublishingHouseDivideInto.h"
#include "game/rules/SalesSystem.h"
#include "game/shell/ScreenRandom.h"
#include "game/state/DisplacementTools.h"
#include "game/state/Observable.h"
#include "game/state/PortionsTools.h"

struct ComicType;

// The physical-book sales chart. It follows the game clock hour by hour and
// sells the first queued volume over its sale days, drawing each day's sales
// and score; at the end of a volume's days the sales go to that comic's
// contract and the author's share is paid, then the next volume starts.
class RenderSystem : public engine::Component {
public:
    static constexpr int kHours = 24;
    static constexpr int kChartDays = 5;
    static constexpr const char* kPayoutMessage = "主人，漫画第{0}卷销售结束了，开始结算你的资金了";
    static constexpr double kPayoutMessageSeconds = 5.0;

    engine::NodeRef Tooltip;

    static constexpr auto Fields() { return std::make_tuple(engine::json::Field("Tooltip", &RenderSystem::Tooltip)); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Puts the comic record itself at the end of the sale queue.
    void WaitQueue(const std::shared_ptr<ComicType>& comic);
    // A restore replaces the sale queue: the old sale stops hearing the clock
    // and forgets its day and hour.
    void StopSale();
    // Hears the clock again (once, however often it is called).
    void FollowClock() { Follow(); }
    void ExecuteOnMainThread(std::function<void()> action);

    // Days a volume of this comic is sold for.
    static int SaleDays(const ComicType& comic);

    bool watching() const { return static_cast<bool>(pastDayCallback); }
    int day() const { return day_; }
    int hour() const { return h; }
    int hDataSum() const { return hDataSum_; }
    const std::vector<int>& hourlyParts() const { return to24HourData; }

private:
    void Follow();
    void Unfollow();
    void OneHour();
    // False when the first entry cannot be sold (dropped, logged).
    bool InitComicBookData(ComicType& comic);
    void InitComicBookTable();
    void CreateComicBookData();
    void RenderDataTable();
    void FinishEntry();
    void PayShare(ComicType& comic, int sold);
    void ShowPayoutMessage(const std::string& message);
    void DropFirstEntry();
    void EndSale();
    int Slot() const { return day_ % kChartDays; }

    Assets::Script::Utility::PortionsTools portionsTools{game::shell::ScreenRandom::Following()};
    Assets::Script::Utility::DisplacementTools displacementTools;
    PhysicalBookScore physicalBookScore{game::shell::ScreenRandom::Following()};
    SalesSystem salesSystem;
    PublishingHouseDivideInto publishingHouseDivideInto;
    Observable::Handle pastDayCallback;
    engine::ComponentRef<engine::BarChart> bar;
    std::vector<int> to24HourData;
    bool entryStarted_ = false;  // the first entry's days have begun
    int day_ = 0;
    int h = 0;
    int hDataSum_ = 0;
    int soldSoFar_ = 0;  // the entry's sales of its finished days
    float rating_ = 0;   // the entry's volume rating
    int soldVol_ = 0;    // the volume on sale
    bool closeWhenMessageEnds_ = false;  // the sale is over; the payout message still shows
    uint64_t messageLife_ = 0;           // engine timer that takes the payout message down
};
