#include <vector>

#include "engine/app/App.h"
#include "engine/scene/ComponentCalls.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// Friend of Component: the update pass flips its started flag.
class SceneUpdater {
public:
    static void Collect(Node& n, std::vector<Node*>& out) {
        for (const auto& ch : n.children()) {
            if (!ch->activeSelf()) continue;
            out.push_back(ch.get());
            Collect(*ch, out);
        }
    }

    // Start/Update on the snapshot; a node whose visibility changed during
    // the pass (the epoch moved) is checked again before its turn.
    static void Pass(const std::vector<Node*>& nodes, uint64_t epoch, bool start) {
        for (Node* n : nodes) {
            if (Node::TreeEpoch() != epoch && !n->activeInHierarchy()) continue;
            const auto& cs = n->components();
            for (std::size_t i = 0; i < cs.size(); ++i) {
                Component& c = *cs[i];
                if (!c.alive() || !c.enabled_) continue;
                if (start) {
                    if (c.started_) continue;
                    c.started_ = true;
                    detail::GuardCall(c, "Start", [&] { c.Start(); });
                } else if (c.started_) {
                    detail::GuardCall(c, "Update", [&] { c.Update(); });
                }
                if (Node::TreeEpoch() != epoch && !n->activeInHierarchy()) break;
            }
        }
    }
};

void UpdateComponents() {
    static std::vector<Node*> nodes;  // reused: no allocation per frame
    nodes.clear();
    Node& world = SceneManager::World();
    SceneUpdater::Collect(world, nodes);
    uint64_t epoch = Node::TreeEpoch();
    Node::FrameGuard guard;
    SceneUpdater::Pass(nodes, epoch, true);
    SceneUpdater::Pass(nodes, epoch, false);
}

}  // namespace engine
