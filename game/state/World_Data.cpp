/*
 * Provides the singleton that holds money and knowledge: Instance() finds or creates it, Awake
 * claims the place, and ReplaceValues swaps in fresh properties.
 */
#include "game/state/World_Data.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/state/StateInstance.h"

namespace Assets::Script::World {

World_Data& World_Data::Instance() { return game::state::StateInstance<World_Data>("World_Data"); }

void World_Data::Awake() { engine::ClaimInstance(*this); }

void World_Data::ReplaceValues(float money, float knowledgePoints) {
    // Whoever still holds the old pointer keeps a separate property that no longer follows Money.
    Money = _observable.Ref<float>(money, "Money");
    knowledge = _observable.Ref<float>(knowledgePoints, "knowledge");
}

}  // namespace Assets::Script::World

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::World::World_Data, "World_Data")
