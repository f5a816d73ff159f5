#include "game/production/PartMount.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

ENGINE_REGISTER_COMPONENT(PartMount)

void PartMount::Awake() {
    engine::Node* target = into.get();
    if (!target) {
        engine::Log::Warning("PartMount: " + node()->name() + " has nowhere to go; it stays where it is.");
        return;
    }
    if (target != node()->parent()) node()->SetParent(target);
}
