/*
 * Looks up the Animator on its own node in Start and halts it in endPlay by setting its speed to
 * 0.
 */
#include "game/state/Door.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace Assets::Script::Utility {

void Door::Start() { ani = node() ? node()->GetComponent<engine::Animator>() : nullptr; }

void Door::endPlay() {
    // Without an Animator, or before Start, this does nothing.
    if (ani) ani->speed = 0;
}

}  // namespace Assets::Script::Utility

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Utility::Door, "Door")
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::Utility::Door, endPlay, "Door.endPlay");
