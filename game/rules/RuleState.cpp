/*
 * Returns live references, so callers' writes change the shared records themselves.
 */
#include "game/rules/RuleState.h"

#include "game/state/GamerData.h"

ComicType& RuleState::Comic() { return *ComicData::Instance().currentComic; }

Assets::Script::GameType& RuleState::Player() { return Assets::Script::GamerData::Instance().Game; }
