#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// How a stand-in answers "later": the action runs on the main thread from the
// frame loop once `delayMs` of engine time have passed, never inside the call
// that asked. With a manual clock a test makes it arrive by advancing the
// clock. An action bound to an owner is dropped once the owner is gone.
class Deferred {
public:
    using Action = std::function<void()>;
    static void Run(int64_t delayMs, Action action);
    static void Run(int64_t delayMs, Action action, std::weak_ptr<const void> owner);
};

}  // namespace platform
