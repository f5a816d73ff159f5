#pragma once
#include "game/state/ComicData.h"
#include "game/state/GameType.h"

// The records the rules read and write, reached through their singletons at
// each use.
class RuleState {
public:
    // The comic in production; ComicData always holds one.
    static ComicType& Comic();
    static Assets::Script::GameType& Player();
};
