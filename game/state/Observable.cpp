#include "game/state/Observable.h"

#include <algorithm>

#include "engine/core/MainThread.h"

Observable::Handle Observable::Watch(const std::string& propertyName, Callback callback) {
    auto handle = std::make_shared<const Callback>(std::move(callback));
    Watch(propertyName, handle);
    return handle;
}

Observable::Handle Observable::Watch(const std::string& propertyName, Callback callback,
                                     std::weak_ptr<const void> owner) {
    return Watch(propertyName,
                 [callback = std::move(callback), owner = std::move(owner)](const std::any& o, const std::any& n) {
                     // Inside its own error boundary, so the watchers after it still hear the change.
                     if (callback && !owner.expired()) engine::RunGuarded("Watcher", [&] { callback(o, n); });
                 });
}

void Observable::Watch(const std::string& propertyName, const Handle& handle) {
    _propertyObservers[propertyName].push_back(handle);
}

void Observable::Unwatch(const std::string& propertyName, const Handle& handle) {
    auto it = _propertyObservers.find(propertyName);
    if (it == _propertyObservers.end()) return;
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), handle);
    if (pos != list.end()) list.erase(pos);  // an emptied list stays under its name
}

void Observable::NotifyPropertyChange(const std::string& propertyName, const std::any& oldValue,
                                      const std::any& newValue) {
    auto it = _propertyObservers.find(propertyName);
    if (it == _propertyObservers.end()) return;
    // The copy lets a watcher add or remove watchers (itself too) while it runs;
    // the handles keep each callback alive until its call returns.
    const std::vector<Handle> copy = it->second;
    for (const auto& handle : copy) {
        if (handle && *handle) (*handle)(oldValue, newValue);
    }
}

std::size_t Observable::WatcherCount(const std::string& propertyName) const {
    auto it = _propertyObservers.find(propertyName);
    return it == _propertyObservers.end() ? 0 : it->second.size();
}
