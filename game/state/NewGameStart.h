#pragma once
#include "game/state/GameType.h"

namespace game::state {

// What a new game sets going: the player with full stamina, the clock at its
// first morning, the starting money and no knowledge points. Comics and the
// sale queue are left as they are.
class NewGameStart {
public:
    static constexpr const char* kStartClock = "2024-1-1-8:00";
    static constexpr float kStartMoney = 1000;
    static constexpr float kStartKnowledge = 0;
    static constexpr float kStartPhysical = 100;

    static void Install(Assets::Script::GameType player);
};

}  // namespace game::state
