#pragma once
#include <functional>
#include <memory>

#include "game/time/GameTimers.h"

class TimerManager;

// Stamina rules: a clamped bonus, one recovery step, one work step with its
// floor, and a timed automatic recovery that calls back at its limit. Every
// instance acts on the one player record.
class Physical {
public:
    static constexpr float kBonusCeiling = 100.0f;
    static constexpr float kBonusFloor = 0.0f;
    static constexpr float kRecoveryStep = 2.5f;
    static constexpr float kWorkCost = 5.0f;
    static constexpr float kWorkFloor = 10.0f;
    static constexpr int kRecoveryIntervalMs = 1000;
    static constexpr float kLeisureLimit = 60.0f;
    static constexpr float kAssiduousLimit = 40.0f;
    static constexpr const char* kRecoveryTimer = game::time::kRecoveryTimer;

    Physical();
    explicit Physical(TimerManager& timers) : timers_(&timers) {}

    void AddPhysical(int addPhysical);
    void PhysicalRecovery();
    void DecreasedStamina();
    // Recovers 2.5 a second until the effort level's limit, then calls back.
    // One recovery runs at a time: a request while one runs joins it, and its
    // callback runs when that recovery reaches the limit. A recovery whose
    // timer someone removed never calls back.
    void AutomaticRecovery(std::function<void()> Callback);
    // As above, the callback bound to its owner: nothing once `owner` has expired.
    void AutomaticRecovery(std::function<void()> Callback, std::weak_ptr<const void> owner);
    // Ends a running recovery early: its timer goes and whoever waits for it
    // resumes now, as if the limit were reached. Nothing when none runs.
    void EndAutomaticRecovery();

private:
    static void RecoveryTick(TimerManager& timers);
    // Removes the recovery's timer and resumes its callers.
    static void Finish(TimerManager& timers);

    TimerManager* timers_;
};
