/*
 * Turns a press of the node's button into calls on components of another node. Start attaches one
 * listener, and each press looks up the target and every method name afresh, so a target that has
 * gone by then is logged instead of called.
 */
#include "game/production/ButtonTarget.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/shell/ScreenButton.h"

ENGINE_REGISTER_COMPONENT(ButtonTarget)

void ButtonTarget::Start() {
    auto* button = game::shell::ScreenButton::Find(*node(), "ButtonTarget: " + node()->name());
    if (!button) return;
    button->AddListener([this] { Run(); });
}

void ButtonTarget::Run() {
    engine::Node* at = target.get();
    if (!at) {
        engine::Log::Error("ButtonTarget: the target of " + node()->name() + " is missing.");
        return;
    }
    for (const auto& method : methods) {
        const auto* call = engine::ButtonMethods::Find(method);
        if (!call) {
            engine::Log::Error("ButtonTarget: no bindable method " + method);
            // A name that cannot be found is skipped; the names after it still run.
            continue;
        }
        if (!(*call)(*at, "")) engine::Log::Error("ButtonTarget: " + at->name() + " has no component for " + method);
    }
}
