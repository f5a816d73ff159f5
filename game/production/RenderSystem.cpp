#include "game/production/RenderSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instance.h"
#include "engine/scene/Node.h"
#include "engine/time/TimerService.h"
#include "game/shell/ScreenText.h"
#include "game/rules/RewardDistribution.h"
#include "game/rules/RuleState.h"
#include "game/state/EntityBooksData.h"
#include "game/state/World_Timer.h"

ENGINE_REGISTER_COMPONENT(RenderSystem)

using Assets::Script::EntityBooksSystem::EntityBooksData;
using Assets::Script::World_Timer;

namespace {

float OneDecimal(float v) { return static_cast<float>(engine::RoundHalfEvenToInt(static_cast<double>(v) * 10.0) / 10.0); }

}  // namespace

int RenderSystem::SaleDays(const ComicType& comic) { return std::max(1, comic.scalePairing.costMultiplier / 5); }

void RenderSystem::ExecuteOnMainThread(std::function<void()> action) {
    engine::ExecuteOnMainThread(std::move(action), LifeToken());
}

void RenderSystem::WaitQueue(const std::shared_ptr<ComicType>& comic) {
    if (!comic) return;
    EntityBooksData::Instance().waitingSale.push_back(comic);
    // A chart left open since the last sale sells the new volume from now on.
    if (node() && node()->activeInHierarchy()) {
        closeWhenMessageEnds_ = false;
        Follow();
    }
}

void RenderSystem::StopSale() {
    Unfollow();
    entryStarted_ = false;
    day_ = 0;
    h = 0;
    hDataSum_ = 0;
    soldSoFar_ = 0;
    to24HourData.clear();
}

void RenderSystem::OnEnable() {
    bar = node()->GetComponent<engine::BarChart>();
    // Opened with nothing to sell, it shows the last sale as it ended.
    if (!entryStarted_ && EntityBooksData::Instance().waitingSale.empty()) return;
    Follow();
    if (entryStarted_) InitComicBookTable();
}

void RenderSystem::OnDisable() { closeWhenMessageEnds_ = false; }

void RenderSystem::Update() {
    // A sale that ended under its payout message closes with the message.
    if (!closeWhenMessageEnds_) return;
    engine::Node* tooltip = Tooltip.get();
    if (tooltip && tooltip->activeSelf()) return;
    closeWhenMessageEnds_ = false;
    node()->SetActive(false);
}

void RenderSystem::OnDestroy() {
    Unfollow();
    if (messageLife_) engine::TimerService::Instance().Remove(messageLife_);
    messageLife_ = 0;
}

void RenderSystem::Follow() {
    // However often the chart is shown, it hears each hour once.
    if (pastDayCallback) return;
    auto life = LifeToken();
    pastDayCallback = World_Timer::Instance()._observable.Watch("Timer", [this, life](const std::any&, const std::any&) {
        engine::ExecuteOnMainThread([this] { OneHour(); }, life);
    });
}

void RenderSystem::Unfollow() {
    if (!pastDayCallback) return;
    if (auto* clock = engine::ExistingInstance<World_Timer>()) clock->_observable.Unwatch("Timer", pastDayCallback);
    pastDayCallback.reset();
}

void RenderSystem::OneHour() {
    auto& queue = EntityBooksData::Instance().waitingSale;
    if (queue.empty()) entryStarted_ = false;  // a restored game may bring another queue
    while (!entryStarted_) {
        if (queue.empty()) {
            EndSale();
            return;
        }
        if (queue.front() && InitComicBookData(*queue.front()))
            entryStarted_ = true;
        else
            DropFirstEntry();
    }
    RenderDataTable();
    if (h < kHours) return;
    const auto& books = EntityBooksData::Instance();
    soldSoFar_ += books.saleDatas[static_cast<std::size_t>(Slot())];
    if (day_ + 1 >= SaleDays(*queue.front())) {
        FinishEntry();
        return;
    }
    day_ += 1;
    h = 0;
    CreateComicBookData();
}

bool RenderSystem::InitComicBookData(ComicType& comic) {
    auto& terms = comic.signingPhysicalComicBook;
    if (!comic.agency.isSigningPhysicalBookAgency) {
        engine::Log::Warning("RenderSystem: \"" + comic.name + "\" has no publishing-house contract; its volume is "
                             "taken off the sale queue.");
        return false;
    }
    if (terms.scores.empty()) {
        engine::Log::Error("RenderSystem: \"" + comic.name + "\" has no rated volume to sell.");
        return false;
    }
    const long long index = static_cast<long long>(comic.vol) - 2;
    if (index >= 0 && index < static_cast<long long>(terms.scores.size())) {
        rating_ = terms.scores[static_cast<std::size_t>(index)];
    } else {
        // The serial has moved on since the volume was rated; it is the latest rating.
        rating_ = terms.scores.back();
    }
    soldVol_ = comic.vol;
    terms.bookPrice = salesSystem.GeneratePrice(rating_);
    salesSystem._basicBuyNumers = salesSystem.GenerateBasisBuyNumer(rating_, RuleState::Player().Fans, terms.bookPrice,
                                                                    terms.publishingHouse.issuanceCapability);
    auto& books = EntityBooksData::Instance();
    books.saleDatas = {};
    books.scoreDatas = {};
    day_ = 0;
    h = 0;
    hDataSum_ = 0;
    soldSoFar_ = 0;
    books.scoreDatas[0] = rating_;
    books.saleDatas[0] = salesSystem.GeneratedData(rating_);
    to24HourData = portionsTools.DistributeValue(books.saleDatas[0], kHours);
    InitComicBookTable();
    return true;
}

void RenderSystem::CreateComicBookData() {
    auto& books = EntityBooksData::Instance();
    const auto slot = static_cast<std::size_t>(Slot());
    if (slot == 0) {
        // A sale longer than the chart starts a fresh row of five days.
        books.saleDatas = {};
        books.scoreDatas = {};
        InitComicBookTable();
    }
    ComicType probe;
    probe.vol = 2;
    probe.signingPhysicalComicBook.scores = {rating_};
    books.scoreDatas[slot] = physicalBookScore.ScoreChange(probe);
    books.saleDatas[slot] = salesSystem.GeneratedData(books.scoreDatas[slot]);
    to24HourData = portionsTools.DistributeValue(books.saleDatas[slot], kHours);
    hDataSum_ = 0;
}

void RenderSystem::InitComicBookTable() {
    if (!bar) return;
    const auto& books = EntityBooksData::Instance();
    for (int d = 0; d < kChartDays; ++d) {
        bar->SetValue(0, d, books.saleDatas[static_cast<std::size_t>(d)]);
        bar->SetValue(1, d, books.scoreDatas[static_cast<std::size_t>(d)]);
    }
}

void RenderSystem::RenderDataTable() {
    const auto& books = EntityBooksData::Instance();
    if (h < static_cast<int>(to24HourData.size())) hDataSum_ += to24HourData[static_cast<std::size_t>(h)];
    h += 1;
    if (!bar) return;
    bar->SetValue(0, Slot(), hDataSum_);
    bar->SetValue(1, Slot(), OneDecimal(books.scoreDatas[static_cast<std::size_t>(Slot())]));
}

void RenderSystem::FinishEntry() {
    auto& queue = EntityBooksData::Instance().waitingSale;
    ComicType& comic = *queue.front();
    comic.signingPhysicalComicBook.bookSalesValue += static_cast<float>(soldSoFar_);
    PayShare(comic, soldSoFar_);
    entryStarted_ = false;
    DropFirstEntry();
    if (queue.empty()) EndSale();
}

void RenderSystem::PayShare(ComicType& comic, int sold) {
    auto& terms = comic.signingPhysicalComicBook;
    if (terms.bookBuyout != 0) return;  // the house bought the rights
    terms.bookDivideInto = publishingHouseDivideInto.CalculateDivide(comic);
    const float money = terms.bookPrice * static_cast<float>(sold) * terms.bookDivideInto;
    std::string message = kPayoutMessage;
    message.replace(message.find("{0}"), 3, std::to_string(soldVol_));
    ShowPayoutMessage(message);
    SettlementSystem::RewardDistribution().DistributionMoney(money);
}

void RenderSystem::ShowPayoutMessage(const std::string& message) {
    engine::Node* tooltip = Tooltip.get();
    if (!tooltip) {
        engine::Log::Error("RenderSystem: the chart has no tooltip for \"" + message + "\".");
        return;
    }
    // The money comes with its message on screen, the chart closed or not.
    node()->SetActive(true);
    tooltip->SetActive(true);
    if (engine::Text* text = game::shell::ScreenText::First(tooltip)) {
        text->SetText(message);
        text->node()->SetActive(true);
    }
    // It stays its while or until dismissed, and is gone by the next opening.
    auto& timers = engine::TimerService::Instance();
    if (!messageLife_) {
        messageLife_ = timers.Create([this, life = LifeToken()] {
            if (life.expired()) return;
            engine::TimerService::Instance().Stop(messageLife_);
            if (engine::Node* shown = Tooltip.get()) shown->SetActive(false);
        });
    }
    const auto ms = static_cast<int64_t>(kPayoutMessageSeconds * 1000);
    timers.Start(messageLife_, ms, ms);
}

void RenderSystem::DropFirstEntry() {
    auto& queue = EntityBooksData::Instance().waitingSale;
    queue = displacementTools.RemoveFirstAndShift(&queue);
}

void RenderSystem::EndSale() {
    Unfollow();
    entryStarted_ = false;
    auto& books = EntityBooksData::Instance();
    books.saleDatas = {};
    books.scoreDatas = {};
    if (!node()) return;
    engine::Node* tooltip = Tooltip.get();
    if (tooltip && tooltip->activeInHierarchy())
        closeWhenMessageEnds_ = true;
    else
        node()->SetActive(false);
}
