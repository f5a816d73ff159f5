/*
 * Empties a list container: checks that the reference is set, gathers the children, then destroys
 * them from the back.
 */
#include "game/shell/Uninstall_Items.h"

#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/shell/SceneParts.h"

namespace Assets::Script::Utility {

void Uninstall_Items::UninstallItems() {
    if (!game::shell::SceneParts::Check("Uninstall_Items", {{"ContentHolder", static_cast<bool>(ContentHolder)}}))
        return;
    // The pointers are gathered first so that no Destroy runs while children() is being walked,
    // since removing a child could upset that walk.
    std::vector<engine::Node*> children;
    for (const auto& child : ContentHolder->children()) children.push_back(child.get());
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Destroy();
}

}  // namespace Assets::Script::Utility

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Utility::Uninstall_Items, "Uninstall_Items")
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::Utility::Uninstall_Items, UninstallItems, "Uninstall_Items.UninstallItems");
