#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MainThread.h"

namespace engine {

using ListenerHandle = uint64_t;

// A widget's event: listeners run in the order added; each runs inside the
// error boundary, so one that throws is logged and the others still run.
// Listeners added or removed while it is raised take effect from the next raise.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerHandle AddListener(Listener listener) {
        ListenerHandle h = next_++;
        listeners_.emplace_back(h, std::move(listener));
        return h;
    }
    // False when no listener has that handle.
    bool RemoveListener(ListenerHandle handle) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->first == handle) {
                listeners_.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t Count() const { return listeners_.size(); }

    void Invoke(const char* context, Args... args) const {
        auto copy = listeners_;
        for (auto& entry : copy) {
            const Listener& fn = entry.second;
            if (fn) RunGuarded(context, [&] { fn(args...); });
        }
    }

private:
    std::vector<std::pair<ListenerHandle, Listener>> listeners_;
    ListenerHandle next_ = 1;
};

}  // namespace engine
