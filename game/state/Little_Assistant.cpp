/*
 * Reaches the shared assistant lists and joins each row with the portrait at the same position.
 */
#include "game/state/Little_Assistant.h"

#include <stdexcept>

#include "engine/scene/ComponentRegistry.h"
#include "game/state/StateInstance.h"

namespace Assets::Script {

Little_Assistant& Little_Assistant::Instance() {
    return game::state::StateInstance<Little_Assistant>("Little_Assistant");
}

void Little_Assistant::Awake() { engine::ClaimInstance(*this); }

void Little_Assistant::CreateLittleAssistant() {
    const std::size_t n = little_Assistants.size();
    // Checked before the loop, so that 3 rows with 2 portraits throw before anything is appended.
    if (n != little_AssistantsImg.size()) throw std::logic_error("Lists are not of equal length.");
    for (std::size_t i = 0; i < n; ++i) {
        LittleAssistantData data;
        // Assigning through the base reference copies just the row part; the portrait follows on
        // its own.
        static_cast<LittleAssistant&>(data) = little_Assistants[i];
        data.VerticalPainting = little_AssistantsImg[i];
        // Entries go behind those already there: two calls with 3 rows leave 6.
        littleAssistantDatas.push_back(std::move(data));
    }
}

}  // namespace Assets::Script

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Little_Assistant, "Little_Assistant")
