#include "game/shell/SceneParts.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace game::shell {

std::string SceneParts::MissingText(const char* screen, const char* part) {
    return std::string(screen) + ": the scene part " + part + " is missing.";
}

bool SceneParts::Check(const char* screen, std::initializer_list<Part> parts) {
    bool all = true;
    for (const auto& [name, present] : parts) {
        if (present) continue;
        engine::Log::Error(MissingText(screen, name));
        all = false;
    }
    return all;
}

engine::Text* SceneParts::FindText(engine::Node& node) {
    if (auto* t = node.GetComponent<engine::Text>()) return t;
    for (const auto& child : node.children()) {
        if (!child->activeSelf()) continue;
        if (auto* t = FindText(*child)) return t;
    }
    return nullptr;
}

}  // namespace game::shell
