/*
 * Reaches the shared sale queue through StateInstance under the name "EntityBooksData"; Awake
 * claims the instance, and neither method edits the queue itself.
 */
#include "game/state/EntityBooksData.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/state/StateInstance.h"

namespace Assets::Script::EntityBooksSystem {

EntityBooksData& EntityBooksData::Instance() { return game::state::StateInstance<EntityBooksData>("EntityBooksData"); }

void EntityBooksData::Awake() { engine::ClaimInstance(*this); }

}  // namespace Assets::Script::EntityBooksSystem

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::EntityBooksSystem::EntityBooksData, "EntityBooksData")
