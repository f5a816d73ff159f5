/*
 * Binds ModData to one shared instance: Instance() asks StateInstance for it under the name
 * "ModData", and Awake hands the component to ClaimInstance.
 */
#include "game/mods/ModData.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/state/StateInstance.h"

namespace Assets::Script::Mod::MusicPacks {

ModData& ModData::Instance() { return game::state::StateInstance<ModData>("ModData"); }

void ModData::Awake() { engine::ClaimInstance(*this); }

}  // namespace Assets::Script::Mod::MusicPacks

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Mod::MusicPacks::ModData, "ModData")
