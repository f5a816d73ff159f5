/*
 * Sets the player, clock and world values for a new game, each through its own singleton.
 */
#include "game/state/NewGameStart.h"

#include <utility>

#include "game/state/GamerData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"

namespace game::state {

void NewGameStart::Install(Assets::Script::GameType player) {
    auto& gamer = Assets::Script::GamerData::Instance();
    // This replaces the whole record, Physical included, so the stamina must be set after it.
    gamer.Game = std::move(player);
    gamer.ReplacePhysical(kStartPhysical);
    Assets::Script::World_Timer::Instance().ReplaceClock(kStartClock);
    Assets::Script::World::World_Data::Instance().ReplaceValues(kStartMoney, kStartKnowledge);
}

}  // namespace game::state
