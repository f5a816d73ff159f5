/*
 * Binds the song library to one shared instance, fetched by name through StateInstance and handed
 * to ClaimInstance when the component awakes.
 */
#include "game/mods/MusicData.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/state/StateInstance.h"

namespace Assets::Script::Mod::MusicPacks {

MusicData& MusicData::Instance() { return game::state::StateInstance<MusicData>("MusicData"); }

void MusicData::Awake() { engine::ClaimInstance(*this); }

}  // namespace Assets::Script::Mod::MusicPacks

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Mod::MusicPacks::MusicData, "MusicData")
