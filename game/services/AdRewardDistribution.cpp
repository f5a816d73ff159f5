/*
 * Applies a reward amount to the game state, choosing the target by the reward's Chinese name.
 * Knowledge points, money and stamina are tested first; other names are looked up among the
 * player's attributes, and a name found nowhere changes nothing.
 */
#include "engine/core/Log.h"
#include "game/rules/AttributeTools.h"
#include "game/rules/RewardDistribution.h"
#include "game/rules/RuleState.h"
#include "game/services/Advertising_System.h"

namespace Assets::Script::User_Permissions {

void Advertising_System::RewardDistribution::Assignment(int rewardAmount, const std::string& distributionType) {
    if (distributionType == "知识点") {
        SettlementSystem::RewardDistribution().DistributionKnowledgePoints(rewardAmount);
        return;
    }
    if (distributionType == "金钱") {
        // A float holds whole numbers exactly up to 16777216; larger amounts may be rounded.
        SettlementSystem::RewardDistribution().DistributionMoney(static_cast<float>(rewardAmount));
        return;
    }
    if (distributionType == "体力") {
        Physical.AddPhysical(rewardAmount);
        return;
    }
    using Attribute::AttributeTools;
    for (std::size_t i = 0; i < AttributeTools::kAttributeCount; ++i) {
        // The index whose mapped name matches is also the position in the player's attribute list.
        if (distributionType != AttributeTools::AttributeMapping(static_cast<int>(i))) continue;
        auto& attributes = RuleState::Player().Attributes;
        // The list can be shorter than kAttributeCount: with 3 entries, a name mapped to index 3
        // is logged and not applied.
        if (i >= attributes.size()) {
            engine::Log::Error("RewardDistribution: the player has no attribute " + distributionType + ".");
            return;
        }
        attributes[i].value = AttributeTools::AddAttribute(attributes[i].value, rewardAmount);
        return;
    }
}

}  // namespace Assets::Script::User_Permissions
