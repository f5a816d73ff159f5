/*
 * Works out the three rewards of the current comic, shows each one counting, and pays them out
 * when the player settles. Each render method stores its amount in a member before animating it,
 * and Settlement pays those stored amounts without computing them again, so the render methods
 * have to run first.
 */
#include "game/production/RenderRewardSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/rules/ComicProduction.h"
#include "game/rules/ContractOffers.h"
#include "game/rules/RuleState.h"
#include "game/state/ComicData.h"
#include "game/time/TimerManager.h"

ENGINE_REGISTER_COMPONENT(RenderRewardSystem)
ENGINE_BUTTON_METHOD(RenderRewardSystem, RenderIncentivePayments);
ENGINE_BUTTON_METHOD(RenderRewardSystem, RenderRewardFans);
ENGINE_BUTTON_METHOD(RenderRewardSystem, RenderRewardKnowledgePoints);
ENGINE_BUTTON_METHOD(RenderRewardSystem, Settlement);

// The member shares its class's name, so the leading :: is needed to reach the type.
RenderRewardSystem::RenderRewardSystem() : TimerManager(&::TimerManager::Instance()) {}

void RenderRewardSystem::Run(std::size_t index, float value) {
    if (index >= NumberS.size() || !NumberS[index]) {
        engine::Log::Error("RenderRewardSystem: reward number " + std::to_string(index) + " is missing.");
        return;
    }
    AnimationSystem.AnimationNumericRuns(*NumberS[index], value, 0, 2, "");
}

void RenderRewardSystem::RenderIncentivePayments() {
    // The amount shown and later paid is the one read here, before ComputeTotalProfit runs.
    incentivePayments = SettlementRewardSystem.GetEBookProfits();
    SettlementRewardSystem.ComputeTotalProfit();
    Run(0, incentivePayments);
}

void RenderRewardSystem::RenderRewardFans() {
    const auto& book = RuleState::Comic().e_Book;
    rewardFans = SettlementRewardSystem.CalculateRewardFans(book.score, book.numberViewers);
    Run(1, static_cast<float>(rewardFans));
}

void RenderRewardSystem::RenderRewardKnowledgePoints() {
    rewardKnowledgePoints = SettlementRewardSystem.CalculateRewardPoints(RuleState::Comic().e_Book.score);
    Run(2, static_cast<float>(rewardKnowledgePoints));
}

void RenderRewardSystem::Settlement() {
    auto& comics = ComicData::Instance();
    // A copy of the pointer, not a reference, so the finished record stays reachable after
    // currentComic is replaced below.
    const std::shared_ptr<ComicType> finished = comics.currentComic;
    // A second press finds the comic paid and filed already.
    if (!RewardDistribution.PaySettlement(finished, incentivePayments, rewardFans, rewardKnowledgePoints)) return;
    game::rules::ComicProduction::EndSerial(*TimerManager);
    auto& history = comics.historyComic;
    // Compares pointers, not contents: the same record is filed once, while two comics with equal
    // names are both kept.
    if (std::find(history.begin(), history.end(), finished) == history.end()) history.push_back(finished);
    // A new record, since clearing the old one in place would also empty the entry history now
    // shares.
    comics.currentComic = std::make_shared<ComicType>();
    ContractOffers::DestroyOffers(messageContent.get());
}
