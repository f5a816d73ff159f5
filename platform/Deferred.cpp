#include "platform/Deferred.h"

#include <algorithm>

#include "engine/core/MainThread.h"
#include "engine/time/TimerService.h"

namespace platform {

void Deferred::Run(int64_t delayMs, Action action) { Run(delayMs, std::move(action), std::weak_ptr<const void>()); }

void Deferred::Run(int64_t delayMs, Action action, std::weak_ptr<const void> owner) {
    const bool bound = !owner.expired();
    auto& timers = engine::TimerService::Instance();
    // A one-shot timer: it removes itself on its first tick, so a test that
    // clears the timers drops every answer still on its way.
    auto id = std::make_shared<engine::TimerService::Id>(0);
    *id = timers.Create([id, action = std::move(action), owner, bound] {
        engine::TimerService::Instance().Remove(*id);
        if (bound && owner.expired()) return;
        engine::RunGuarded("a stand-in answer", action);
    });
    timers.Start(*id, 1 << 30, std::max<int64_t>(delayMs, 0));
}

}  // namespace platform
