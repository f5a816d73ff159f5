/*
 * Copies a node subtree in phases: build all nodes and components, copy the fields, attach the
 * result to the parent, then wake it. CopyTree fills a map from originals to copies and a job
 * list. Instantiate runs the jobs afterwards, because a field may refer to a node that comes later
 * in the tree.
 */
#include "engine/scene/Instantiate.h"

#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ComponentCalls.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
struct CopyJob {
    const ComponentRegistry::Entry* entry;
    const Component* from;
    Component* to;
};

std::unique_ptr<Node> CopyTree(const Node& src, CloneMap& map, std::vector<CopyJob>& jobs) {
    auto copy = Node::NewRoot(src.name());
    copy->SetRect(src.rect());
    // The copy has no components or children yet, so this sets the flag without any callback.
    copy->SetActive(src.activeSelf());
    map.nodes[&src] = copy.get();
    for (const auto& c : src.components()) {
        if (!c->alive()) continue;
        const Component& original = *c;
        const auto* entry = ComponentRegistry::Instance().Find(std::type_index(typeid(original)));
        if (!entry) {
            Log::Warning(std::string("Template copy of \"") + src.name() + "\" leaves out an unregistered component " +
                         ComponentTypeName(typeid(original)) + ".");
            continue;
        }
        Component& made = copy->AttachQuiet(entry->create());
        map.components[c.get()] = &made;
        jobs.push_back({entry, c.get(), &made});
    }
    for (const auto& ch : src.children()) copy->Adopt(CopyTree(*ch, map, jobs));
    return copy;
}
}  // namespace

Node* Instantiate(const Node& source, Node& parent) {
    if (source.destroyed() || parent.destroyed()) {
        Log::Warning("Template copy of \"" + source.name() + "\" refused: the template or the parent is gone.");
        return nullptr;
    }
    CloneMap map;
    std::vector<CopyJob> jobs;
    // Built completely before it is placed, so a parent that lies inside source does not end up
    // copied into itself.
    auto copy = CopyTree(source, map, jobs);
    // Every copy exists now, so references inside the template can be remapped.
    for (const auto& j : jobs) {
        detail::GuardCall(*j.to, "Template copy", [&] { j.entry->copy(*j.from, *j.to, map); });
        // Runs even if the field copy above threw, since each guard ends just its own call.
        detail::GuardCall(*j.to, "OnCloned", [&] { j.to->OnCloned(*j.from, map); });
    }
    // Adopt may see a visibility change, but unawoken components ignore it; AwakeTree then
    // delivers Awake before OnEnable.
    Node& placed = parent.Adopt(std::move(copy));
    placed.AwakeTree();
    // An Awake may have destroyed the copy, as a duplicate singleton does through ClaimInstance.
    return placed.destroyed() ? nullptr : &placed;
}

}  // namespace engine
