#include "game/state/World_Data.h"

#include "game/state/StateInstance.h"

namespace Assets::Script::World {

World_Data& World_Data::Instance() { return game::state::StateInstance<World_Data>("World_Data"); }

}  // namespace Assets::Script::World
