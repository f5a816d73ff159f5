#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// How the production screens find the parts of a panel, a card or a row: in
// hierarchy order (the node itself first, then its children depth-first). In
// Shown mode a node hidden by its own flag below the start is skipped with its
// subtree; the start's own flag does not count.
class ProductionLookup {
public:
    template <class T>
    static std::vector<T*> InOrder(const engine::Node& root, engine::FindMode mode = engine::FindMode::Shown) {
        std::vector<T*> out;
        Collect(root, mode, out);
        return out;
    }

    // The first T on a node of that name, or null.
    template <class T>
    static T* Named(const engine::Node& root, std::string_view name, engine::FindMode mode = engine::FindMode::Shown) {
        for (T* t : InOrder<T>(root, mode))
            if (t->node() && t->node()->name() == name) return t;
        return nullptr;
    }

    // Every T on nodes of that name.
    template <class T>
    static std::vector<T*> AllNamed(const engine::Node& root, std::string_view name,
                                    engine::FindMode mode = engine::FindMode::Shown) {
        std::vector<T*> out;
        for (T* t : InOrder<T>(root, mode))
            if (t->node() && t->node()->name() == name) out.push_back(t);
        return out;
    }

    // Shows or hides a node that may be gone.
    static void Show(const engine::NodeRef& node, bool shown) {
        if (engine::Node* n = node.get()) n->SetActive(shown);
    }

private:
    template <class T>
    static void Collect(const engine::Node& node, engine::FindMode mode, std::vector<T*>& out) {
        for (const auto& c : node.components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
        for (const auto& child : node.children()) {
            if (child->destroyed()) continue;
            if (mode == engine::FindMode::Shown && !child->activeSelf()) continue;
            Collect(*child, mode, out);
        }
    }
};
