/*
 * Registers button methods that switch a scene node on or off. A press hands its path to a shared
 * wrapper, which looks the node up at that moment and passes it to the action for that name, so no
 * node pointer is kept between presses. Registration runs during static initialisation through
 * kRegistered, and later calls add nothing.
 */
#include "game/shell/NodeButtons.h"

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace game::shell {

namespace {
// The current scene wins when both roots hold the path; null means neither does.
engine::Node* PanelAt(const std::string& path) {
    if (auto* n = engine::SceneManager::Root().FindPath(path)) return n;
    return engine::SceneManager::PersistentRoot().FindPath(path);
}

void Add(const char* name, std::function<void(engine::Node&)> act) {
    engine::ButtonMethods::Register(name, [name, act](engine::Node&, const std::string& path) {
        engine::Node* panel = PanelAt(path);
        if (!panel) {
            engine::Log::Error(std::string(name) + ": no object at " + path + ".");
            return true;  // said here; the button needs not say it again
        }
        act(*panel);
        return true;
    });
}
}  // namespace

bool RegisterNodeButtons() {
    static const bool done = [] {
        Add("Node.Show", [](engine::Node& n) { n.SetActive(true); });
        Add("Node.Hide", [](engine::Node& n) { n.SetActive(false); });
        Add("Node.Toggle", [](engine::Node& n) { n.SetActive(!n.activeSelf()); });
        return true;
    }();
    return done;
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterNodeButtons();
}

}  // namespace game::shell
