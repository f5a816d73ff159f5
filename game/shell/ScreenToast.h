#pragma once
#include <string>

#include "engine/scene/Node.h"

namespace game::shell {

// Tells the player something on a toast list (RenderMessage).
class ScreenToast {
public:
    // On the scene's toast list, wherever it is; logged as well, and only
    // logged where the scene has none.
    static void Show(const std::string& text);
    // On the toast list the screen was given; logged when it is missing.
    static void Show(const engine::NodeRef& toastList, const std::string& text);
};

}  // namespace game::shell
