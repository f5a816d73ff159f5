#pragma once
#include <string>

#include "engine/scene/Node.h"

namespace Assets::Script::Rendering {
class RenderMessage;
}

namespace game::shell {

// Tells the player something on a toast list (RenderMessage).
class ScreenToast {
public:
    // On the scene's toast list, wherever it is; logged as well, and only
    // logged where the scene has none.
    static void Show(const std::string& text);
    // On the toast list the screen was given; logged when it is missing.
    static void Show(const engine::NodeRef& toastList, const std::string& text);
    // On the toast list the screen holds; a missing one is logged as
    // "<owner>: no toast list for ...".
    static void Show(Assets::Script::Rendering::RenderMessage* toasts, const std::string& text,
                     const std::string& owner);
};

}  // namespace game::shell
