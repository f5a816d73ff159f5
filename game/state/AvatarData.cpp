/*
 * Reaches the shared portrait list through StateInstance under the name "AvatarData"; Awake claims
 * the instance for this component.
 */
#include "game/state/AvatarData.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/state/StateInstance.h"

namespace Assets::Script::Gamer {

AvatarData& AvatarData::Instance() { return game::state::StateInstance<AvatarData>("AvatarData"); }

void AvatarData::Awake() { engine::ClaimInstance(*this); }

}  // namespace Assets::Script::Gamer

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Gamer::AvatarData, "AvatarData")
