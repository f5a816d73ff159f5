/*
 * Wires the node's button at Start so that a click hides one list of panels and shows another.
 * Without a button, nothing is wired.
 */
#include "game/production/ShowHideOnClick.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Button.h"
#include "game/shell/RaiseWhenShown.h"
#include "game/shell/ScreenButton.h"

ENGINE_REGISTER_COMPONENT(ShowHideOnClick)

void ShowHideOnClick::Start() {
    auto* button = game::shell::ScreenButton::Find(*node(), "ShowHideOnClick: " + node()->name());
    if (!button) return;
    button->AddListener([this] { Switch(); });
}

void ShowHideOnClick::Switch() {
    // Hiding runs first, so a node in both lists ends up shown.
    for (const auto& n : hide) engine::NodeQuery::Show(n, false);
    for (const auto& n : show) {
        engine::NodeQuery::Show(n, true);
        // A panel open beneath another comes forward as well.
        if (engine::Node* shown = n.get()) RaiseWhenShown::Forward(*shown);
    }
}
