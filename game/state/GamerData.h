#pragma once
#include "game/state/GameType.h"
#include "game/state/Observable.h"

namespace Assets::Script {

// The player singleton; "Physical" notifies on its observable.
class GamerData {
public:
    static GamerData& Instance();

    Observable _observable;
    GameType Game;
};

}  // namespace Assets::Script
