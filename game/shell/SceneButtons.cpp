/*
 * Registers button methods that act on a scene object named by its path, so a layout can show,
 * hide, toggle or call into another node. The three Node actions share a wrapper that resolves the
 * path first. Scene.Call also splits off a method name, looks it up in the ButtonMethods table and
 * runs it on the target. Registration runs during static initialisation.
 */
#include "game/shell/SceneButtons.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/shell/RaiseWhenShown.h"

namespace game::shell {

engine::Node* SceneObjectAt(const std::string& path) {
    if (auto* n = engine::SceneManager::Root().FindPath(path)) return n;
    return engine::SceneManager::PersistentRoot().FindPath(path);
}

namespace {
void AddNodeAction(const char* name, std::function<void(engine::Node&)> act) {
    // The lambda keeps `name` as a bare pointer, so callers must pass a string that lives as long
    // as the registration, as the literals below do.
    engine::ButtonMethods::Register(name, [name, act](engine::Node&, const std::string& path) {
        engine::Node* target = SceneObjectAt(path);
        if (!target) {
            engine::Log::Error(std::string(name) + ": no object at " + path + ".");
            return true;  // said here; the button need not say it again
        }
        act(*target);
        return true;
    });
}

bool Call(const std::string& argument) {
    const auto bar = argument.find('|');
    if (bar == std::string::npos) {
        engine::Log::Error("Scene.Call wants \"path|Type.Method\", not \"" + argument + "\".");
        return true;
    }
    const std::string path = argument.substr(0, bar);
    std::string method = argument.substr(bar + 1);
    std::string text;
    // For "Canvas/Card|Panel.Say(hi)" the text becomes "hi" and the method is cut to "Panel.Say".
    // The text runs from the first bracket to the final one, so brackets inside it survive;
    // without a closing bracket at the very end, the method is looked up as written.
    if (auto open = method.find('('); open != std::string::npos && !method.empty() && method.back() == ')') {
        text = method.substr(open + 1, method.size() - open - 2);
        method.resize(open);
    }
    engine::Node* target = SceneObjectAt(path);
    const engine::ButtonMethods::Call* call = engine::ButtonMethods::Find(method);
    if (!target || !call) {
        engine::Log::Error(
            "Scene.Call: " + std::string(!target ? "no object at " + path : "no bindable method " + method) + ".");
        return true;
    }
    if (!(*call)(*target, text)) engine::Log::Error("Scene.Call: " + path + " has no component for " + method + ".");
    return true;
}
}  // namespace

bool RegisterSceneButtons() {
    // The function-local static makes the registration run once, whether the constant at the end
    // or an outside caller gets here first.
    static const bool done = [] {
        // A hub panel shown or toggled comes forward when another covers it.
        AddNodeAction("Node.Show", [](engine::Node& n) {
            n.SetActive(true);
            RaiseWhenShown::Forward(n);
        });
        AddNodeAction("Node.Hide", [](engine::Node& n) { n.SetActive(false); });
        AddNodeAction("Node.Toggle", [](engine::Node& n) {
            // A panel with RaiseWhenShown handles its own toggle; other nodes flip their own
            // active flag, whatever their parents' state.
            if (auto* panel = n.GetComponent<RaiseWhenShown>()) panel->Toggle();
            else n.SetActive(!n.activeSelf());
        });
        engine::ButtonMethods::Register("Scene.Call",
                                        [](engine::Node&, const std::string& argument) { return Call(argument); });
        return true;
    }();
    return done;
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterSceneButtons();
}

}  // namespace game::shell
