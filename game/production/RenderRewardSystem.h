#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Text.h"
#include "game/rules/RewardDistribution.h"
#include "game/rules/SettlementRewardSystem.h"
#include "game/shell/AnimationSystem.h"

class TimerManager;

// The reward screen: counts up the money, fans and knowledge points of the
// finished comic; settling pays them, ends the serial, files the comic with
// the finished ones and starts an empty comic; the finished comic's offers
// leave the phone with it.
class RenderRewardSystem : public engine::Component {
public:
    std::vector<engine::ComponentRef<engine::Text>> NumberS;  // money, fans, knowledge points
    engine::NodeRef messageContent;                           // holds the phone's offer rows

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("NumberS", &RenderRewardSystem::NumberS),
                               engine::json::Field("messageContent", &RenderRewardSystem::messageContent));
    }

    RenderRewardSystem();

    void RenderIncentivePayments();
    void RenderRewardFans();
    void RenderRewardKnowledgePoints();
    // The settle button.
    void Settlement();

    float incentivePayments = 0;
    int32_t rewardFans = 0;
    int32_t rewardKnowledgePoints = 0;

private:
    void Run(std::size_t index, float value);

    Assets::Script::Utility::AnimationSystem AnimationSystem;
    ::SettlementRewardSystem SettlementRewardSystem;
    SettlementSystem::RewardDistribution RewardDistribution;
    ::TimerManager* TimerManager;
};
