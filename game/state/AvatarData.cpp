#include "game/state/AvatarData.h"

#include "game/state/StateInstance.h"

namespace Assets::Script::Gamer {

AvatarData& AvatarData::Instance() { return game::state::StateInstance<AvatarData>("AvatarData"); }

}  // namespace Assets::Script::Gamer
