#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

template <class T>
class ObservableProperty;
template <class T>
class ObservableList;

// Change notification by key. Watchers get the old and the new value as
// std::any holding the property's own type (float for "Money", std::string
// for "Timer"); WatchAs wraps a typed callback.
//
// A watcher is identified by the handle Watch hands back; Unwatch takes that
// handle. Watching the same handle twice makes two entries.
class Observable {
public:
    using Callback = std::function<void(const std::any& oldValue, const std::any& newValue)>;
    using Handle = std::shared_ptr<const Callback>;

    Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    // Appends a new watcher under the name and returns its handle.
    Handle Watch(const std::string& propertyName, Callback callback);
    // As above, bound to its owner: once `owner` has expired the watcher does
    // nothing (a component passes its LifeToken()).
    Handle Watch(const std::string& propertyName, Callback callback, std::weak_ptr<const void> owner);
    // Appends an existing handle once more (it will be called once per entry).
    void Watch(const std::string& propertyName, const Handle& handle);
    template <class T, class F>
    Handle WatchAs(const std::string& propertyName, F callback) {
        return Watch(propertyName, [cb = std::move(callback)](const std::any& o, const std::any& n) {
            cb(AnyAs<T>(o), AnyAs<T>(n));
        });
    }
    template <class T, class F>
    Handle WatchAs(const std::string& propertyName, F callback, std::weak_ptr<const void> owner) {
        return Watch(
            propertyName,
            [cb = std::move(callback)](const std::any& o, const std::any& n) { cb(AnyAs<T>(o), AnyAs<T>(n)); },
            std::move(owner));
    }
    // Removes the first entry with this handle; nothing when there is none.
    void Unwatch(const std::string& propertyName, const Handle& handle);

    // Calls the name's watchers, over a copy of the list taken now, in the
    // order they watched. An error stops the walk and goes to the caller.
    void NotifyPropertyChange(const std::string& propertyName, const std::any& oldValue, const std::any& newValue);

    // Number of entries under a name (0 when it was never watched).
    std::size_t WatcherCount(const std::string& propertyName) const;

    template <class T>
    std::shared_ptr<ObservableProperty<T>> Ref(T initialValue, const std::string& propertyName) {
        return std::make_shared<ObservableProperty<T>>(std::move(initialValue), *this, propertyName);
    }
    template <class T>
    std::shared_ptr<ObservableList<T>> RefList(std::vector<T>& list, const std::string& propertyName) {
        return std::make_shared<ObservableList<T>>(list, *this, propertyName);
    }

    // Reads a value handed to a watcher; an empty any (an "unset" value) gives T's default.
    template <class T>
    static T AnyAs(const std::any& v) {
        if (!v.has_value()) return T{};
        return std::any_cast<T>(v);
    }

private:
    std::map<std::string, std::vector<Handle>> _propertyObservers;
};

#include "game/state/ObservableList.h"
#include "game/state/ObservableProperty.h"
