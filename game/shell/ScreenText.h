#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace game::shell {

// Labels on a screen that may be gone or missing from the layout.
class ScreenText {
public:
    // Sets the label's text; a missing label is left out.
    static void Set(const engine::ComponentRef<engine::Text>& label, const std::string& text);
    // The first text element of a node or below it, in hierarchy order.
    static engine::Text* First(engine::Node* node, engine::FindMode mode = engine::FindMode::Shown);
};

}  // namespace game::shell
