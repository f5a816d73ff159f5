#pragma once
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Text.h"
#include "game/rules/SettlementRewardSystem.h"
#include "game/shell/AnimationSystem.h"

// The e-book settlement screen: viewers, subscribers, the platform's share
// and the e-book profit, each counted up by the scene's triggers.
class RenderE_BookSystem : public engine::Component {
public:
    std::vector<engine::ComponentRef<engine::Text>> NumberS;  // viewers, subscribers, share, profit

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("NumberS", &RenderE_BookSystem::NumberS));
    }

    void WatchAndSubscribeNumberRuns();
    void PlatformSplitRuns();
    void TotalProfitRuns();

private:
    void Run(std::size_t index, float value, float seconds);

    Assets::Script::Utility::AnimationSystem AnimationSystem;
    ::SettlementRewardSystem SettlementRewardSystem;
};
