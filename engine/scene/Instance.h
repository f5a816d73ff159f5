#pragma once
// Find-or-create singletons (the game's state holders and the like):
//
//   GamerData& g = engine::Instance<GamerData>("Gamer");
//
// 1. the remembered live instance, else 2. a live T found in the loaded
// scenes (remembered), else 3. a new node named `nodeName` (the registered
// type name when empty) under the active scene with a new T, whose creation
// claim runs inside the call. A singleton claims its place in Awake:
//
//   void GamerData::Awake() { if (!engine::ClaimInstance(*this)) return; ... }
//
// The first claimant is remembered and moved to the survivors' tree; a later
// duplicate destroys its whole node. Main thread only.
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace engine {

std::string ComponentTypeName(std::type_index type);

namespace detail {
template <class T>
ComponentRef<T>& InstanceSlot() {
    static ComponentRef<T> slot;
    return slot;
}
}  // namespace detail

// True when `self` is (now) the remembered instance. With survivesLoads its
// node is marked to survive scene loads. Otherwise destroys self's node.
template <class T>
bool ClaimInstance(T& self, bool survivesLoads = true) {
    auto& slot = detail::InstanceSlot<T>();
    if (T* current = slot.get(); current && current != &self) {
        if (self.node()) self.node()->Destroy();
        return false;
    }
    if (!slot.get()) {
        slot = &self;
        if (survivesLoads && self.node()) self.node()->SetDontDestroyOnLoad();
    }
    return true;
}

template <class T>
T& Instance(std::string_view nodeName = {}) {
    auto& slot = detail::InstanceSlot<T>();
    if (T* t = slot.get()) return *t;
    if (T* found = SceneManager::FindComponent<T>()) {
        slot = found;
        return *found;
    }
    std::string name = nodeName.empty() ? ComponentTypeName(typeid(T)) : std::string(nodeName);
    Node& n = SceneManager::Root().AddChild(std::move(name));
    T& made = n.AddComponent<T>();
    if (!slot.get()) slot = &made;
    return made;
}

// The remembered instance or null; creates nothing.
template <class T>
T* ExistingInstance() {
    return detail::InstanceSlot<T>().get();
}

}  // namespace engine
