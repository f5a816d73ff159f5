/*
 * Implements the scene tree: ownership of children and components, visibility callbacks, lookup by
 * name or path, and destruction in two steps. Operations that can change effective visibility
 * compare activeInHierarchy before and after, and call NotifyVisibility when it differs. Destroy
 * sends OnDisable, expires all handles in the subtree and parks it in a shared pending list;
 * FlushDestroyed later runs OnDestroy and frees the memory. Callbacks may alter the tree while it
 * is being walked, so the walks hold NodeRefs and recheck them.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/ComponentCalls.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
// Shared by all nodes. A nonzero guards count holds back freeing, and epoch grows with changes to
// the tree's structure, order or active flags.
struct DestroyState {
    std::vector<std::unique_ptr<Node>> pending;
    int guards = 0;
    uint64_t epoch = 0;
};
DestroyState& D() {
    static DestroyState s;
    return s;
}

// Children as they are now: a callback may move one away (a singleton moving
// to the survivors), which must not make its next sibling skip its turn.
std::vector<NodeRef> ChildRefs(const Node& n) {
    std::vector<NodeRef> refs;
    refs.reserve(n.childCount());
    for (const auto& ch : n.children()) refs.emplace_back(ch.get());
    return refs;
}
}  // namespace

NodeRef::NodeRef(const Node* node) {
    // A destroyed node has already dropped self_, so a reference made from it is empty even while
    // its memory is still pending.
    if (node && node->self_) {
        ref_ = node->self_;
        raw_ = const_cast<Node*>(node);
    }
}

Node::Node(std::string name) : name_(std::move(name)), self_(this, [](Node*) {}) {}

Node::~Node() {
    // Handles go first, then children, then components.
    self_.reset();
    children_.clear();
    components_.clear();
}

Node& Node::AddChild(std::string name) {
    auto child = std::make_unique<Node>(std::move(name));
    Node& c = *child;
    Insert(std::move(child), -1);
    return c;
}

// Links the child without callbacks; callers handle visibility. A negative index or one beyond the
// end appends.
void Node::Insert(std::unique_ptr<Node> child, int index) {
    child->parent_ = this;
    if (index < 0 || static_cast<std::size_t>(index) > children_.size()) children_.push_back(std::move(child));
    else children_.insert(children_.begin() + index, std::move(child));
    ++D().epoch;
}

Node& Node::Adopt(std::unique_ptr<Node> child, int index) {
    Node& c = *child;
    // Measured while the child is still a root: an active subtree placed under a hidden parent
    // goes from true to false and gets OnDisable.
    bool before = c.activeInHierarchy();
    Insert(std::move(child), index);
    bool after = c.activeInHierarchy();
    if (before != after) c.NotifyVisibility(after);
    return c;
}

std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    auto& sibs = parent_->children_;
    auto it = std::find_if(sibs.begin(), sibs.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is taken out before the erase, which would otherwise delete this node.
    std::unique_ptr<Node> owned = std::move(*it);
    sibs.erase(it);
    parent_ = nullptr;
    ++D().epoch;
    return owned;
}

bool Node::SetParent(Node* parent, int index) {
    if (destroyed_ || !parent || parent->destroyed_) {
        Log::Warning("SetParent refused for \"" + name_ + "\": the node or the new parent is gone.");
        return false;
    }
    // Starts at the new parent itself, so making a node its own parent is refused as well as a
    // cycle further down.
    for (const Node* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::Warning("SetParent refused for \"" + name_ + "\": the new parent lies inside it.");
            return false;
        }
    if (!parent_) {
        Log::Warning("SetParent refused for \"" + name_ + "\": a root belongs to its owner.");
        return false;
    }
    bool before = activeInHierarchy();
    // Detach runs before the insertion, so index counts the siblings without this node: moving A
    // in [A, B, C] to 1 under the same parent gives [B, A, C]. Visibility is compared across both
    // steps, so moving between two shown parents sends no callbacks.
    parent->Insert(Detach(), index);
    bool after = activeInHierarchy();
    if (before != after) NotifyVisibility(after);
    return true;
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& sibs = parent_->children_;
    for (std::size_t i = 0; i < sibs.size(); ++i)
        if (sibs[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sibs = parent_->children_;
    int from = siblingIndex();
    // The index is the final position. In [A, B, C, D], moving A to 2 erases it and inserts it
    // into [B, C, D], giving [B, C, A, D]; an index of 9 is clamped to 3.
    int to = std::clamp(index, 0, static_cast<int>(sibs.size()) - 1);
    if (from == to) return;
    std::unique_ptr<Node> owned = std::move(sibs[from]);
    sibs.erase(sibs.begin() + from);
    sibs.insert(sibs.begin() + to, std::move(owned));
    ++D().epoch;
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_ || n->destroyed_) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (active_ == active || destroyed_) return;
    bool before = activeInHierarchy();
    active_ = active;
    ++D().epoch;
    // Under a hidden ancestor both values are false: the flag is stored, but no callback runs
    // until the ancestor is shown.
    bool after = activeInHierarchy();
    if (before != after) NotifyVisibility(after);
}

void Node::NotifyVisibility(bool shown) {
    NodeRef self = ref();
    // Indexed, with the size read again on each pass, because a callback may add components and
    // reallocate the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // A callback may have changed visibility again; the newer call did the rest.
        if (!self || activeInHierarchy() != shown) return;
        Component& c = *components_[i];
        // Components that have not woken yet are passed over; Wake sends their OnEnable after
        // Awake.
        if (!c.alive() || !c.awoken_) continue;
        if (shown && !c.enabled_) {
            // Set before the callback, so a nested visibility change sees OnEnable as delivered
            // and can pair it with OnDisable.
            c.enabled_ = true;
            detail::GuardCall(c, "OnEnable", [&] { c.OnEnable(); });
        } else if (!shown && c.enabled_) {
            c.enabled_ = false;
            c.StopAllRoutines();
            detail::GuardCall(c, "OnDisable", [&] { c.OnDisable(); });
        }
    }
    for (const NodeRef& ref : ChildRefs(*this)) {
        if (!self) return;
        Node* ch = ref.get();
        // A child moved elsewhere got its notice from that move, and one with its own flag off was
        // hidden before and stays hidden.
        if (ch && ch->parent_ == this && ch->active_) ch->NotifyVisibility(shown);
    }
}

void Node::Wake(Component& c) {
    if (c.awoken_ || !c.alive()) return;
    // Set before the call, so Awake runs at most once even if it throws or wakes the tree again.
    c.awoken_ = true;
    detail::GuardCall(c, "Awake", [&] { c.Awake(); });
    Node* n = c.node_;
    // Awake may have destroyed the node, or shown it and so already received OnEnable through
    // NotifyVisibility; both cases are excluded here.
    if (c.alive() && n && !c.enabled_ && n->activeInHierarchy()) {
        c.enabled_ = true;
        detail::GuardCall(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

Component& Node::Attach(std::unique_ptr<Component> component, bool runLifecycle) {
    Component& c = *component;
    // Set before Wake so that Awake can already use node().
    c.node_ = this;
    components_.push_back(std::move(component));
    if (runLifecycle) Wake(c);
    return c;
}

void Node::AwakeTree() {
    NodeRef self = ref();
    // Parents wake before children. Wake ignores components that are already awake, so repeating
    // the walk does no harm.
    for (std::size_t i = 0; i < components_.size() && self; ++i) Wake(*components_[i]);
    for (const NodeRef& ch : ChildRefs(*this))
        if (Node* c = ch.get()) c->AwakeTree();
}

void Node::MarkDestroyed() {
    destroyed_ = true;
    for (auto& c : components_) {
        // Routines are stopped before the handle expires, then the whole subtree is marked, so a
        // later Destroy on a descendant returns at once.
        RoutineRunner::Instance().StopAll(*c);
        c->self_.reset();
    }
    self_.reset();
    for (auto& ch : children_) ch->MarkDestroyed();
}

void Node::Destroy() {
    if (destroyed_) return;
    if (!parent_) {
        Log::Warning("Destroy refused for \"" + name_ + "\": a root belongs to its owner.");
        return;
    }
    // Read before destroyed_ is set, since activeInHierarchy is false for a destroyed node.
    bool wasShown = activeInHierarchy();
    destroyed_ = true;  // a Destroy from OnDisable below is a no-op
    // Runs before MarkDestroyed, while handles are still live, so OnDisable can still use
    // references to this node and its components.
    if (wasShown) NotifyVisibility(false);
    MarkDestroyed();
    if (parent_) D().pending.push_back(Detach());
}

namespace {
void RunOnDestroy(Node& n) {
    // alive() is already false for these components, so awoken() decides: a component that never
    // had Awake gets no OnDestroy.
    for (const auto& c : n.components())
        if (c->awoken()) detail::GuardCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
    for (const auto& ch : n.children()) RunOnDestroy(*ch);
}
}  // namespace

void Node::FlushDestroyed() {
    auto& d = D();
    // OnDestroy may destroy further nodes. They land in the emptied pending list while batch is
    // walked, and the next round takes them. Nothing in a batch is freed until all its callbacks
    // have run.
    while (d.guards == 0 && !d.pending.empty()) {
        std::vector<std::unique_ptr<Node>> batch;
        batch.swap(d.pending);
        for (auto& n : batch) RunOnDestroy(*n);
        batch.clear();
    }
}

std::size_t Node::PendingDestroyCount() { return D().pending.size(); }
uint64_t Node::TreeEpoch() { return D().epoch; }

Node::FrameGuard::FrameGuard() { ++D().guards; }
Node::FrameGuard::~FrameGuard() { --D().guards; }

Rect Node::WorldRect() const {
    // A root resolves against the reference size, and each level below against its parent's
    // resolved rect.
    Rect parent = parent_ ? parent_->WorldRect() : Rect{0, 0, kReferenceWidth, kReferenceHeight};
    return rect_.Resolve(parent);
}

namespace {
const Node* FindIn(const Node& n, std::string_view name, FindMode mode) {
    for (const auto& ch : n.children()) {
        // Skips the hidden child's whole subtree. The search is depth first, so a match nested in
        // an earlier sibling beats a later direct child.
        if (mode == FindMode::Shown && !ch->activeSelf()) continue;
        if (ch->name() == name) return ch.get();
        if (const Node* hit = FindIn(*ch, name, mode)) return hit;
    }
    return nullptr;
}
}  // namespace

Node* Node::Find(std::string_view name, FindMode mode) const { return const_cast<Node*>(FindIn(*this, name, mode)); }

Node* Node::FindPath(std::string_view path) const {
    const Node* at = this;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    // Takes the first child with the name at each level and does not go back: if two children are
    // called "A" and just the second holds "B", "A/B" yields null. A trailing slash is ignored, so
    // "A/B/" finds B.
    while (at && !path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Node* next = nullptr;
        for (const auto& ch : at->children())
            if (ch->name() == part) {
                next = ch.get();
                break;
            }
        at = next;
    }
    return const_cast<Node*>(at);
}

std::string Node::PathFrom(const Node* ancestor) const {
    std::string path = name_;
    // The ancestor's own name is left out: Bar under Canvas under the given ancestor gives
    // "Canvas/Bar". With null the path includes the root's name.
    for (const Node* p = parent_; p && p != ancestor; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

void Node::SetDontDestroyOnLoad() {
    Node& keep = SceneManager::PersistentRoot();
    // A node deeper in the persistent tree still moves up to become a direct child of its root.
    if (parent_ == &keep || destroyed_) return;
    SetParent(&keep);
}

bool Node::dontDestroyOnLoad() const {
    const Node& keep = SceneManager::PersistentRoot();
    for (const Node* p = parent_; p; p = p->parent_)
        if (p == &keep) return true;
    return false;
}

}  // namespace engine
