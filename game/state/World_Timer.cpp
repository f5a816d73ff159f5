#include "game/state/World_Timer.h"

#include "game/state/StateInstance.h"

namespace Assets::Script {

World_Timer& World_Timer::Instance() { return game::state::StateInstance<World_Timer>("World_Timer"); }

}  // namespace Assets::Script
