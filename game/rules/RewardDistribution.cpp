/*
 * Adds payments to the world's money and knowledge properties and to the player's fans.
 * PaySettlement pays all three for a comic and remembers it in a process-wide list, so a second
 * call for the same object pays nothing. The separate Distribution methods bypass that list and
 * can be called repeatedly.
 */
#include "game/rules/RewardDistribution.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/rules/AudienceCountingSystem.h"
#include "game/rules/RuleState.h"
#include "game/state/World_Data.h"

namespace SettlementSystem {

namespace {

using Assets::Script::World::World_Data;

void AddTo(std::shared_ptr<ObservableProperty<float>>& property, float value, const char* what) {
    if (!property) {
        engine::Log::Error(std::string("RewardDistribution: no ") + what + " to pay into yet.");
        return;
    }
    float sum = property->Value() + value;
    // Checked before writing, so a NaN or infinite sum leaves the old balance in place.
    if (!std::isfinite(sum)) {
        engine::Log::Error(std::string("RewardDistribution: refused a payment that leaves the ") + what +
                           " not a number.");
        return;
    }
    property->Value(sum);
}

}  // namespace

void RewardDistribution::DistributionMoney(float value) { AddTo(World_Data::Instance().Money, value, "money"); }

void RewardDistribution::DistributionFans(int value) {
    int& fans = RuleState::Player().Fans;
    fans = AudienceCountingSystem::AddSaturated(fans, value);
}

void RewardDistribution::DistributionKnowledgePoints(int value) {
    AddTo(World_Data::Instance().knowledge, static_cast<float>(value), "knowledge");
}

// Weak pointers let settled comics be freed; the static list is shared by every instance.
std::vector<std::weak_ptr<ComicType>>& RewardDistribution::Settled() {
    static std::vector<std::weak_ptr<ComicType>> settled;
    return settled;
}

bool RewardDistribution::IsSettled(const std::shared_ptr<ComicType>& comic) {
    auto& settled = Settled();
    // Expired entries lock to null, so purging them first keeps a null comic from matching one.
    std::erase_if(settled, [](const std::weak_ptr<ComicType>& w) { return w.expired(); });
    return std::any_of(settled.begin(), settled.end(),
                       [&](const std::weak_ptr<ComicType>& w) { return w.lock() == comic; });
}

bool RewardDistribution::PaySettlement(const std::shared_ptr<ComicType>& comic, float money, int fans,
                                       int knowledgePoints) {
    if (!comic) {
        engine::Log::Error("RewardDistribution: no comic to settle.");
        return false;
    }
    if (IsSettled(comic)) {
        engine::Log::Warning("RewardDistribution: comic \"" + comic->name + "\" was settled already; nothing paid.");
        return false;
    }
    // Recorded before paying: an amount that AddTo refuses is not retried, and the result is still
    // true.
    Settled().push_back(comic);
    DistributionMoney(money);
    DistributionFans(fans);
    DistributionKnowledgePoints(knowledgePoints);
    return true;
}

}  // namespace SettlementSystem
