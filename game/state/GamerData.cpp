#include "game/state/GamerData.h"

#include "game/state/StateInstance.h"

namespace Assets::Script {

GamerData& GamerData::Instance() { return game::state::StateInstance<GamerData>("Gamer"); }

}  // namespace Assets::Script
