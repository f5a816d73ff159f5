#include "game/production/RenderSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instance.h"
#include "engine/scene/Node.h"
#include "engine/time/TimerService.h"
#include "game/rules/RuleState.h"
#include "game/shell/ScreenText.h"
#include "game/state/EntityBooksData.h"
#include "game/state/RestoreNotice.h"
#include "game/state/World_Timer.h"

ENGINE_REGISTER_COMPONENT(RenderSystem)

using Assets::Script::World_Timer;
using Assets::Script::EntityBooksSystem::EntityBooksData;

RenderSystem::RenderSystem() {
    sale_.OnPayout([this](const std::string& message) { ShowPayoutMessage(message); });
}

void RenderSystem::Awake() {
    using game::state::RestoreNotice;
    RestoreNotice::Listen(RestoreNotice::Moment::BeforeInstall, LifeToken(), [this] { StopSale(); });
    RestoreNotice::Listen(LifeToken(), [this] { ShowRestored(); });
}

void RenderSystem::ExecuteOnMainThread(std::function<void()> action) {
    engine::ExecuteOnMainThread(std::move(action), LifeToken());
}

void RenderSystem::WaitQueue(const std::shared_ptr<ComicType>& comic) {
    if (!comic) return;
    game::rules::PhysicalBookSale::WaitQueue(EntityBooksData::Instance(), comic);
    // A chart left open since the last sale sells the new volume from now on.
    if (node() && node()->activeInHierarchy()) {
        closeWhenMessageEnds_ = false;
        Follow();
    }
}

void RenderSystem::StopSale() {
    Unfollow();
    sale_.StopSale();
}

void RenderSystem::ShowRestored() {
    engine::BarChart* chart = node()->GetComponent<engine::BarChart>();
    if (!chart) return;
    const auto& books = EntityBooksData::Instance();
    if (books.waitingSale.empty()) {
        // The old game's sale is over with it.
        node()->SetActive(false);
        return;
    }
    Follow();
    if (!RuleState::Comic().agency.isSigningPhysicalBookAgency) return;
    node()->SetActive(true);
    for (int i = 0; i < 5; ++i) {
        chart->SetValue(0, i, static_cast<double>(books.saleDatas[static_cast<std::size_t>(i)]));
        chart->SetValue(1, i, static_cast<double>(books.scoreDatas[static_cast<std::size_t>(i)]));
    }
}

void RenderSystem::OnEnable() {
    bar = node()->GetComponent<engine::BarChart>();
    // Opened with nothing to sell, it shows the last sale as it ended.
    if (!sale_.entryStarted() && EntityBooksData::Instance().waitingSale.empty()) return;
    Follow();
    if (sale_.entryStarted()) {
        sale_.ShowDayArrays(EntityBooksData::Instance());
        InitComicBookTable();
    }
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
    pastDayCallback = World_Timer::Instance()._observable.Watch(
        "Timer", [this](const std::any&, const std::any&) { OneHour(); }, LifeToken());
}

void RenderSystem::Unfollow() {
    if (!pastDayCallback) return;
    if (auto* clock = engine::ExistingInstance<World_Timer>()) clock->_observable.Unwatch("Timer", pastDayCallback);
    pastDayCallback.reset();
}

void RenderSystem::OneHour() {
    using Outcome = game::rules::PhysicalBookSale::HourOutcome;
    const Outcome outcome = sale_.OneHour(EntityBooksData::Instance(), RuleState::Player());
    if (outcome != Outcome::NothingToSell) RenderDataTable();
    if (outcome != Outcome::Sold) EndSale();
}

void RenderSystem::InitComicBookTable() {
    if (!bar) return;
    for (int d = 0; d < kChartDays; ++d) {
        bar->SetValue(0, d, sale_.shownSales()[static_cast<std::size_t>(d)]);
        bar->SetValue(1, d, sale_.shownScores()[static_cast<std::size_t>(d)]);
    }
}

// Every day as the sale shows it: this hour's bar, and a fresh row when one began.
void RenderSystem::RenderDataTable() { InitComicBookTable(); }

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
        messageLife_ = timers.Create(
            [this] {
                engine::TimerService::Instance().Stop(messageLife_);
                if (engine::Node* shown = Tooltip.get()) shown->SetActive(false);
            },
            LifeToken());
    }
    const auto ms = static_cast<int64_t>(kPayoutMessageSeconds * 1000);
    timers.Start(messageLife_, ms, ms);
}

void RenderSystem::EndSale() {
    Unfollow();
    if (!node()) return;
    engine::Node* tooltip = Tooltip.get();
    if (tooltip && tooltip->activeInHierarchy()) closeWhenMessageEnds_ = true;
    else node()->SetActive(false);
}
