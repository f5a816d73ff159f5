/*
 * Changes the player's stamina and runs the timed recovery. All recoveries share one request
 * record, which names the timer manager in use and the callbacks that wait. AutomaticRecovery adds
 * to it and registers the timer, each tick recovers one step on the main thread, and Finish
 * removes the timer and resumes the waiting callers, at the limit or when ended early.
 */
#include "game/rules/Physical.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "game/rules/RuleState.h"
#include "game/time/TimerManager.h"

namespace {

using Assets::Script::RoleWorkStatus;

// The running recovery: who resumes when it reaches its limit.
struct RecoveryRequest {
    // Compared with the manager of a tick, which is how a tick from another manager is told apart.
    TimerManager* timer = nullptr;
    std::vector<std::function<void()>> callbacks;
    float upperLimit = Physical::kLeisureLimit;
};

RecoveryRequest& Request() {
    static RecoveryRequest request;
    return request;
}

ObservableProperty<float>* Stamina() {
    auto& physical = RuleState::Player().Physical;
    if (!physical) {
        engine::Log::Error("Physical: the player has no stamina yet.");
        return nullptr;
    }
    return physical.get();
}

void SetStamina(ObservableProperty<float>& stamina, float value) {
    // NaN would slip through the callers' limits, since each comparison with it is false.
    if (std::isnan(value)) {
        engine::Log::Error("Physical: refused a stamina that is not a number.");
        return;
    }
    stamina.Value(value);
}

}  // namespace

Physical::Physical() : timers_(&TimerManager::Instance()) {}

// Takes negative amounts too: 95 plus 10 stops at 100, and 5 minus 10 stops at 0.
void Physical::AddPhysical(int addPhysical) {
    auto* stamina = Stamina();
    if (!stamina) return;
    float s = stamina->Value() + static_cast<float>(addPhysical);
    if (s > kBonusCeiling) {
        s = kBonusCeiling;
    } else if (s < kBonusFloor) {
        s = kBonusFloor;
    }
    SetStamina(*stamina, s);
}

// The cap here is the player's own MaxPhysical, not the bonus ceiling.
void Physical::PhysicalRecovery() {
    auto* stamina = Stamina();
    if (!stamina) return;
    float s = stamina->Value() + kRecoveryStep;
    float max = RuleState::Player().MaxPhysical;
    if (s >= max) s = max;
    SetStamina(*stamina, s);
}

// 12 minus 5 gives 7 and is lifted to 10; a stamina already below 10 ends at 10 as well.
void Physical::DecreasedStamina() {
    auto* stamina = Stamina();
    if (!stamina) return;
    float s = stamina->Value() - kWorkCost;
    if (s <= kWorkFloor) s = kWorkFloor;
    SetStamina(*stamina, s);
}

void Physical::AutomaticRecovery(std::function<void()> Callback) {
    RecoveryRequest& request = Request();
    bool running = request.timer == timers_ && timers_->IsTimerExist(kRecoveryTimer);
    if (!running) {
        // A recovery whose timer was removed is over; its callers never resume.
        request = RecoveryRequest{};
        request.timer = timers_;
    }
    // An empty callback is not kept, but the recovery still runs.
    if (Callback) request.callbacks.push_back(std::move(Callback));
    TimerManager* timers = timers_;
    // The tick captures the manager, not this object, so a short-lived Physical can start a
    // recovery; the manager has to outlive the timer.
    timers_->RegisterTimer(kRecoveryTimer, kRecoveryIntervalMs,
                           [timers] { engine::ExecuteOnMainThread([timers] { RecoveryTick(*timers); }); });
}

void Physical::AutomaticRecovery(std::function<void()> Callback, std::weak_ptr<const void> owner) {
    AutomaticRecovery(engine::TimerService::BoundTo(std::move(Callback), std::move(owner)));
}

void Physical::RecoveryTick(TimerManager& timers) {
    RecoveryRequest& request = Request();
    if (request.timer != &timers) return;  // a tick of a recovery that is gone
    Physical(timers).PhysicalRecovery();
    const auto& player = RuleState::Player();
    // Worked out anew on each tick, so a changed work status moves the limit of a running
    // recovery.
    request.upperLimit = player.roleWorkStatus == RoleWorkStatus::Assiduous ? kAssiduousLimit : kLeisureLimit;
    auto* stamina = Stamina();
    // The step comes before this test: from 50 the fourth tick reaches 60 and finishes. Missing
    // stamina also ends the recovery, so its callers do not wait forever.
    if (stamina && stamina->Value() < request.upperLimit) return;
    Finish(timers);
}

void Physical::EndAutomaticRecovery() {
    if (!timers_->IsTimerExist(kRecoveryTimer)) return;
    Finish(*timers_);
}

void Physical::Finish(TimerManager& timers) {
    RecoveryRequest& request = Request();
    timers.StopTimer(kRecoveryTimer);
    timers.UnregisterTimer(kRecoveryTimer);
    std::vector<std::function<void()>> callbacks;
    if (request.timer == &timers) callbacks = std::move(request.callbacks);
    // Cleared before the callbacks run, so that one which starts a new recovery does not have its
    // request wiped.
    request = RecoveryRequest{};
    // Each caller resumes on its own: one that fails does not hold up the others.
    for (auto& callback : callbacks) engine::RunGuarded("AutomaticRecovery callback", callback);
}
