/*
 * Turns the text bindings of a layout into calls. Components register callables by name in one
 * shared table; a click splits each binding into method, argument and node path, finds the node,
 * looks the method up and calls it. A binding that cannot be resolved is logged and skipped, so
 * those after it and the code's listeners still get their turn.
 */
#include "engine/ui/Button.h"
#include "engine/ui/WidgetTypes.h"

#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
[[maybe_unused]] const bool kTypes = RegisterWidgetTypes();
}  // namespace

namespace {
std::map<std::string, ButtonMethods::Call, std::less<>>& Methods() {
    // Built on first use, so registrations made by static initialisers in other source files find
    // the table ready whatever their order.
    static std::map<std::string, ButtonMethods::Call, std::less<>> methods;
    return methods;
}
}  // namespace

bool ButtonMethods::Register(const std::string& name, Call call) {
    // A later registration under the same name replaces the earlier one.
    Methods()[name] = std::move(call);
    return true;
}

const ButtonMethods::Call* ButtonMethods::Find(const std::string& name) {
    auto it = Methods().find(name);
    return it == Methods().end() ? nullptr : &it->second;
}

void Button::RunBinding(const std::string& binding) {
    std::string method = binding, path, argument;
    // The path comes off first, because the closing bracket is looked for at the end of what
    // remains. "Shop.Open(2)@Panel/List" gives path "Panel/List", then argument "2" and method
    // "Shop.Open".
    if (auto at = method.find('@'); at != std::string::npos) {
        path = method.substr(at + 1);
        method.resize(at);
    }
    if (auto open = method.find('('); open != std::string::npos && method.back() == ')') {
        argument = method.substr(open + 1, method.size() - open - 2);
        method.resize(open);
    }
    Node* target = node();
    if (!path.empty()) {
        // Paths start at the root of the button's own scene (the world holds
        // the active scene and the survivors side by side).
        Node* root = node();
        const Node* world = &SceneManager::World();
        while (root->parent() && root->parent() != world) root = root->parent();
        // A path that is just the root's name means the root itself.
        target = root->name() == path ? root : root->FindPath(path);
        if (!target) {
            Log::Error("Button " + node()->name() + ": no node at " + path + " for " + method);
            return;
        }
    }
    const ButtonMethods::Call* call = ButtonMethods::Find(method);
    if (!call) {
        Log::Error("Button " + node()->name() + ": no bindable method " + method);
        return;
    }
    if (!(*call)(*target, argument))
        Log::Error("Button " + node()->name() + ": " + target->name() + " has no component for " + method);
}

bool Button::Click() {
    if (!interactable || !node() || !node()->activeInHierarchy()) return false;
    // The loop runs over a copy, so a binding that edits onClick does not invalidate the
    // iteration.
    auto bindings = onClick;
    for (const auto& b : bindings) RunGuarded("button click", [&] { RunBinding(b); });
    clicked_.Invoke("button click");
    return true;
}

// Several states can hold at once, and the order of the tests decides: disabled beats pressed,
// pressed beats hovered.
Color Button::CurrentTint() const {
    if (!interactable) return disabledColor;
    if (pressed) return pressedColor;
    if (hovered) return highlightedColor;
    return normalColor;
}

}  // namespace engine
