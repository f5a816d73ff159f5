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
#include "game/rules/PhysicalBookSale.h"
#include "game/shell/ScreenRandom.h"
#include "game/state/Observable.h"

struct ComicType;

// The physical-book sales chart. It follows the game clock hour by hour and
// lets the sale (game::rules::PhysicalBookSale) sell the first queued volume,
// drawing each day's sales and score as the sale holds them; the payout
// message goes up with the author's share.
class RenderSystem : public engine::Component {
public:
    static constexpr int kHours = game::rules::PhysicalBookSale::kHours;
    static constexpr int kChartDays = game::rules::PhysicalBookSale::kChartDays;
    static constexpr const char* kPayoutMessage = game::rules::PhysicalBookSale::kPayoutMessage;
    static constexpr double kPayoutMessageSeconds = 5.0;

    engine::NodeRef Tooltip;

    static constexpr auto Fields() { return std::make_tuple(engine::json::Field("Tooltip", &RenderSystem::Tooltip)); }

    RenderSystem();

    // Hears a restore: the old sale stops before the slot is installed, and
    // the restored queue is shown after.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Puts the comic record itself at the end of the sale queue.
    void WaitQueue(const std::shared_ptr<ComicType>& comic);
    // A restore replaces the sale queue: the old sale stops hearing the clock
    // and forgets its day and hour.
    void StopSale();
    // Shows the restored sale queue: hidden when it is empty, else hearing
    // the clock, with the restored days drawn while a house is signed.
    void ShowRestored();
    void ExecuteOnMainThread(std::function<void()> action);

    // Days a volume of this comic is sold for.
    static int SaleDays(const ComicType& comic) { return game::rules::PhysicalBookSale::SaleDays(comic); }

    bool watching() const { return static_cast<bool>(pastDayCallback); }
    int day() const { return sale_.day(); }
    int hour() const { return sale_.hour(); }
    int hDataSum() const { return sale_.hDataSum(); }
    const std::vector<int>& hourlyParts() const { return sale_.hourlyParts(); }

private:
    void Follow();
    void Unfollow();
    void OneHour();
    void InitComicBookTable();
    void RenderDataTable();
    void ShowPayoutMessage(const std::string& message);
    void EndSale();

    game::rules::PhysicalBookSale sale_{game::shell::ScreenRandom::Following()};
    Observable::Handle pastDayCallback;
    engine::ComponentRef<engine::BarChart> bar;
    bool closeWhenMessageEnds_ = false;  // the sale is over; the payout message still shows
    uint64_t messageLife_ = 0;           // engine timer that takes the payout message down
};
