/*
 * Finds the button a screen wants to wire and logs the owner's name when there is none.
 */
#include "game/shell/ScreenButton.h"

#include "engine/core/Log.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Button.h"

namespace game::shell {

engine::Button* ScreenButton::Find(engine::Node& node, const std::string& owner, ButtonPlace place) {
    engine::Button* button = nullptr;
    if (place == ButtonPlace::OnNode) {
        button = node.GetComponent<engine::Button>();
    } else {
        // The list is in hierarchy order, so a button on the node itself is preferred to one
        // below.
        auto buttons = engine::NodeQuery::InOrder<engine::Button>(node);
        if (!buttons.empty()) button = buttons.front();
    }
    if (!button) engine::Log::Error(owner + " has no button.");
    return button;
}

}  // namespace game::shell
