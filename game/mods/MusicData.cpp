#include "game/mods/MusicData.h"

#include "game/state/StateInstance.h"

namespace Assets::Script::Mod::MusicPacks {

MusicData& MusicData::Instance() { return game::state::StateInstance<MusicData>("MusicData"); }

}  // namespace Assets::Script::Mod::MusicPacks
