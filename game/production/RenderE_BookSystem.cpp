/*
 * Feeds the e-book settlement figures to the count animation, with Run as the shared step that
 * finds a label by its index. Viewers and subscribers start together in slots 0 and 1; the
 * platform's share and the profit wait for their own triggers.
 */
#include "game/production/RenderE_BookSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/rules/RuleState.h"

ENGINE_REGISTER_COMPONENT(RenderE_BookSystem)
ENGINE_BUTTON_METHOD(RenderE_BookSystem, WatchAndSubscribeNumberRuns);
ENGINE_BUTTON_METHOD(RenderE_BookSystem, PlatformSplitRuns);
ENGINE_BUTTON_METHOD(RenderE_BookSystem, TotalProfitRuns);

// The order of NumberS decides which label gets which figure. With three labels bound, index 3 is
// logged and skipped while the other figures still run.
void RenderE_BookSystem::Run(std::size_t index, float value, float seconds) {
    if (index >= NumberS.size() || !NumberS[index]) {
        engine::Log::Error("RenderE_BookSystem: settlement number " + std::to_string(index) + " is missing.");
        return;
    }
    AnimationSystem.AnimationNumericRuns(*NumberS[index], value, 0, seconds, "");
}

void RenderE_BookSystem::WatchAndSubscribeNumberRuns() {
    const auto& book = RuleState::Comic().e_Book;
    Run(0, static_cast<float>(book.numberViewers), 2);
    Run(1, static_cast<float>(book.numberSubscribers), 2);
}

void RenderE_BookSystem::PlatformSplitRuns() { Run(2, RuleState::Comic().e_Book.terrace.Brokerage, 2); }

void RenderE_BookSystem::TotalProfitRuns() { Run(3, SettlementRewardSystem.ComputeEBookProfit(), 1.3f); }
