/*
 * Reports which of a screen's scene parts are absent and finds the label of a row.
 */
#include "game/shell/SceneParts.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/shell/ScreenText.h"

namespace game::shell {

std::string SceneParts::MissingText(const char* screen, const char* part) {
    return std::string(screen) + ": the scene part " + part + " is missing.";
}

bool SceneParts::Check(const char* screen, std::initializer_list<Part> parts) {
    bool all = true;
    // Goes on after a miss, so one run names each absent part: with two of four missing, it logs
    // two errors and returns false.
    for (const auto& [name, present] : parts) {
        if (present) continue;
        engine::Log::Error(MissingText(screen, name));
        all = false;
    }
    return all;
}

engine::Text* SceneParts::FindText(engine::Node& node) { return ScreenText::First(&node, engine::FindMode::Shown); }

}  // namespace game::shell
