#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Assets::Script::Utility {

// A small event: listeners taking one T, called from the one added last to
// the one added first. A listener is known by its handle: adding a handle that
// is already there does nothing, and removing takes the handle back.
template <class T>
class EventManager {
public:
    using Callback = std::function<void(T)>;
    using Handle = std::shared_ptr<const Callback>;

    static Handle MakeListener(Callback callback) { return std::make_shared<const Callback>(std::move(callback)); }

    // Adds a new listener; its handle is what RemoveListener takes.
    Handle AddListener(Callback callback) {
        Handle handle = MakeListener(std::move(callback));
        AddListener(handle);
        return handle;
    }
    // Adds the listener unless it is already in the list; returns whether it was added.
    bool AddListener(const Handle& handle) {
        if (!handle || Contains(handle)) return false;
        listeners.push_back(handle);
        return true;
    }
    void RemoveListener(const Handle& handle) {
        auto pos = std::find(listeners.begin(), listeners.end(), handle);
        if (pos != listeners.end()) listeners.erase(pos);
    }
    void RemoveAllListeners() { listeners.clear(); }

    // Walks the live list from the back, so a listener may remove itself and
    // the walk goes on with the ones before it; one added meanwhile waits for
    // the next Invoke.
    void Invoke(T param) {
        for (std::size_t i = listeners.size(); i-- > 0;) {
            if (i >= listeners.size()) continue;
            Handle current = listeners[i];  // keeps the callback alive if it removes itself
            if (current && *current) (*current)(param);
        }
    }

    bool Contains(const Handle& handle) const {
        return std::find(listeners.begin(), listeners.end(), handle) != listeners.end();
    }
    std::size_t Count() const { return listeners.size(); }

private:
    std::vector<Handle> listeners;
};

}  // namespace Assets::Script::Utility
