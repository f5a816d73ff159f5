/*
 * Provides the singleton clock: Instance() finds or creates it, Awake claims the place, and
 * ReplaceClock swaps the property.
 */
#include "game/state/World_Timer.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "game/state/StateInstance.h"

namespace Assets::Script {

World_Timer& World_Timer::Instance() { return game::state::StateInstance<World_Timer>("World_Timer"); }

void World_Timer::Awake() { engine::ClaimInstance(*this); }

void World_Timer::ReplaceClock(std::string clockText) {
    // Fetch Timer again after this: an earlier copy of the pointer stays with the old property.
    Timer = _observable.Ref<std::string>(std::move(clockText), "Timer");
}

}  // namespace Assets::Script

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::World_Timer, "World_Timer")
