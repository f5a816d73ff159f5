/*
 * Reaches the shared player record and renews its stamina property.
 */
#include "game/state/GamerData.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/state/StateInstance.h"

namespace Assets::Script {

// The lookup name is "Gamer", while the component is registered as "GamerData".
GamerData& GamerData::Instance() { return game::state::StateInstance<GamerData>("Gamer"); }

void GamerData::Awake() { engine::ClaimInstance(*this); }

// A pointer copied from Game.Physical earlier still leads to the old property.
void GamerData::ReplacePhysical(float physical) { Game.Physical = _observable.Ref<float>(physical, "Physical"); }

}  // namespace Assets::Script

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::GamerData, "GamerData")
