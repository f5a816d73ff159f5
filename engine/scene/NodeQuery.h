#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Typed queries over a subtree, in hierarchy order: the start node first, then
// its children depth-first. In Shown mode a node hidden by its own flag below
// the start is skipped with its subtree; the start's own flag does not count.
// Destroyed nodes and dead components are never returned.
class NodeQuery {
public:
    // Every component of type T (or derived from it) in the subtree.
    template <class T>
    static std::vector<T*> InOrder(const Node& root, FindMode mode = FindMode::Shown) {
        std::vector<T*> out;
        Collect(root, mode, out);
        return out;
    }

    // The first T on a node of that name, or null.
    template <class T>
    static T* Named(const Node& root, std::string_view name, FindMode mode = FindMode::Shown) {
        for (T* t : InOrder<T>(root, mode))
            if (t->node() && t->node()->name() == name) return t;
        return nullptr;
    }

    // Every T on nodes of that name.
    template <class T>
    static std::vector<T*> AllNamed(const Node& root, std::string_view name, FindMode mode = FindMode::Shown) {
        std::vector<T*> out;
        for (T* t : InOrder<T>(root, mode))
            if (t->node() && t->node()->name() == name) out.push_back(t);
        return out;
    }

    // Every node of that name in the subtree, the start node included (a
    // destroyed start gives none).
    static std::vector<Node*> NodesNamed(const Node& root, std::string_view name, FindMode mode = FindMode::Shown) {
        std::vector<Node*> out;
        if (!root.destroyed()) CollectNamed(root, name, mode, out);
        return out;
    }

    // Shows or hides a node that may be gone.
    static void Show(const NodeRef& node, bool shown) {
        if (Node* n = node.get()) n->SetActive(shown);
    }

private:
    static void CollectNamed(const Node& node, std::string_view name, FindMode mode, std::vector<Node*>& out) {
        if (node.name() == name) out.push_back(const_cast<Node*>(&node));
        for (const auto& child : node.children()) {
            if (child->destroyed()) continue;
            if (mode == FindMode::Shown && !child->activeSelf()) continue;
            CollectNamed(*child, name, mode, out);
        }
    }
    template <class T>
    static void Collect(const Node& node, FindMode mode, std::vector<T*>& out) {
        for (const auto& c : node.components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
        for (const auto& child : node.children()) {
            if (child->destroyed()) continue;
            if (mode == FindMode::Shown && !child->activeSelf()) continue;
            Collect(*child, mode, out);
        }
    }
};

}  // namespace engine
