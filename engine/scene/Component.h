#pragma once
#include <memory>
#include <string>

#include "engine/routine/Routine.h"

namespace engine {

class Node;
struct CloneMap;

// Behaviour attached to a node. Lifecycle: Awake once when created (also on a
// hidden node; after the layout has bound the fields), OnEnable/OnDisable on
// every change of the node's effective visibility (inside SetActive), Start
// once before the first Update while shown, Update every frame while shown,
// OnDestroy at the end of the frame the node was destroyed in. Every callback
// runs inside the error boundary: a throw is logged and ends only that call.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    // After a template copy has copied the declared fields from `source`
    // (references inside the copied subtree already remapped).
    virtual void OnCloned(const Component& source, const CloneMap& map) {
        (void)source;
        (void)map;
    }

    Node* node() const { return node_; }
    // Expires when the component is destroyed. Bind posts and timers to it.
    std::weak_ptr<const void> LifeToken() const { return self_; }
    bool alive() const { return static_cast<bool>(self_); }
    bool started() const { return started_; }
    bool awoken() const { return awoken_; }

    // Runs the routine's first step at once; refused (logged) while the node
    // is hidden. Ends with the component's visibility or life.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class Node;
    template <class T>
    friend class ComponentRef;
    friend class SceneUpdater;

    Node* node_ = nullptr;
    std::shared_ptr<Component> self_;  // no-op deleter: liveness for refs
    bool awoken_ = false;
    bool enabled_ = false;  // OnEnable delivered, OnDisable not yet
    bool started_ = false;
};

// A weak handle on a component: null once the component is destroyed.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* c) {  // NOLINT: a component converts to its handle
        if (c && c->alive()) {
            ref_ = static_cast<const Component*>(c)->self_;
            raw_ = c;
        }
    }
    ComponentRef(T& c) : ComponentRef(&c) {}

    T* get() const { return ref_.expired() ? nullptr : raw_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool operator==(const ComponentRef& o) const { return get() == o.get(); }
    void reset() {
        ref_.reset();
        raw_ = nullptr;
    }

private:
    std::weak_ptr<Component> ref_;
    T* raw_ = nullptr;
};

}  // namespace engine
