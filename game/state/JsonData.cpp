#include "game/state/JsonData.h"

#include "game/state/StateInstance.h"

JsonData& JsonData::Instance() { return game::state::StateInstance<JsonData>("JsonData"); }
