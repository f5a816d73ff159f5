#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"

namespace engine {

class Node;

// Shown: skips nodes hidden by their own flag or by an ancestor below the
// search root (the root's own flag does not count). IncludeHidden: every node.
enum class FindMode { Shown, IncludeHidden };

// A weak handle on a node: get() turns null the moment the node is destroyed.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(const Node* node);  // NOLINT: a node converts to its handle
    NodeRef(const Node& node) : NodeRef(&node) {}

    Node* get() const { return ref_.expired() ? nullptr : raw_; }
    explicit operator bool() const { return get() != nullptr; }
    Node* operator->() const { return get(); }
    Node& operator*() const { return *get(); }
    bool operator==(const NodeRef& o) const { return get() == o.get(); }
    void reset() {
        ref_.reset();
        raw_ = nullptr;
    }

private:
    std::weak_ptr<Node> ref_;
    Node* raw_ = nullptr;
};

// A named object in the scene tree. A parent owns its children; components
// belong to their node. Destroy() detaches at once and frees at the end of
// the frame (FlushDestroyed), so raw pointers stay valid within a frame but
// must not be kept across frames: keep a NodeRef.
class Node {
public:
    explicit Node(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // A free-standing root (scene roots, tests).
    static std::unique_ptr<Node> NewRoot(std::string name) { return std::make_unique<Node>(std::move(name)); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Node* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    // A new shown child at the end.
    Node& AddChild(std::string name);
    // Moves this node under `parent` (at `index`, or last when out of range).
    // Refused (logged) for a destroyed node, a null parent or a parent inside
    // this subtree. A node without parent is a root and cannot be moved.
    bool SetParent(Node* parent, int index = -1);
    // Takes ownership of a free root and places it under this node.
    Node& Adopt(std::unique_ptr<Node> child, int index = -1);
    int siblingIndex() const;
    void SetSiblingIndex(int index);

    // Visibility: the own flag, and the effective one (own and every
    // ancestor's). Components get OnEnable/OnDisable inside this call when
    // the effective visibility changes.
    void SetActive(bool active);
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;

    // Detaches at once (refs expire, components get OnDisable); OnDestroy and
    // freeing come at the end of the frame. A root is destroyed by its owner.
    void Destroy();
    bool destroyed() const { return destroyed_; }

    const RectSpec& rect() const { return rect_; }
    void SetRect(const RectSpec& rect) { rect_ = rect; }
    // In reference pixels, from the parents' rects; a root spans the canvas.
    Rect WorldRect() const;

    // Adds a component; its Awake runs at once (also on a hidden node), then
    // OnEnable when the node is shown.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        Attach(std::move(owned), true);
        return c;
    }
    // The first component of that type (or derived from it), else null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Adds without running the lifecycle (loader and template copy bind
    // fields first, then call AwakeTree).
    Component& AttachQuiet(std::unique_ptr<Component> component) { return Attach(std::move(component), false); }
    // Runs Awake (then OnEnable where shown) on every component of the subtree
    // that has not woken yet, parents first.
    void AwakeTree();

    // Depth-first over the descendants, parent before children, first match.
    Node* Find(std::string_view name, FindMode mode = FindMode::Shown) const;
    // "A/B/C": a child named A, its child B, its child C (hidden ones too).
    Node* FindPath(std::string_view path) const;
    // "Canvas/Panel/Name" from below `ancestor` (the node's own name last).
    std::string PathFrom(const Node* ancestor) const;

    NodeRef ref() const { return NodeRef(this); }

    // Moves this node to the tree that survives scene loads.
    void SetDontDestroyOnLoad();
    bool dontDestroyOnLoad() const;

    // Frees everything destroyed so far, running OnDestroy first. Does nothing
    // while a FrameGuard is alive (the update pass holds raw pointers).
    static void FlushDestroyed();
    static std::size_t PendingDestroyCount();
    // Bumped on every change of the tree's shape or visibility, so a pass over
    // a snapshot knows when to look again.
    static uint64_t TreeEpoch();

    struct FrameGuard {
        FrameGuard();
        ~FrameGuard();
        FrameGuard(const FrameGuard&) = delete;
        FrameGuard& operator=(const FrameGuard&) = delete;
    };

private:
    friend class NodeRef;
    Component& Attach(std::unique_ptr<Component> component, bool runLifecycle);
    void NotifyVisibility(bool shown);
    void MarkDestroyed();
    std::unique_ptr<Node> Detach();
    void Insert(std::unique_ptr<Node> child, int index);
    static void Wake(Component& c);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectSpec rect_;
    bool active_ = true;
    bool destroyed_ = false;
    std::shared_ptr<Node> self_;  // no-op deleter: only the handles' liveness
};

}  // namespace engine
