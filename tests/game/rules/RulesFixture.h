/*
 * Resets the shared game state before a test and gives short access to the parts the rule tests
 * read and write. The accessors look the objects up afresh on each call, so they follow a replaced
 * comic or stamina value.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "game/rules/E_BookScore.h"
#include "game/state/ComicData.h"
#include "game/state/EntityBooksData.h"
#include "game/state/GamerData.h"
#include "game/state/World_Data.h"
#include "tests/support/NewGameState.h"

// Each test starts from a fresh player, comic, purse and score window.
class RulesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::StartNewGame();
        // The window limits are static and would otherwise carry over from the test before.
        E_BookScore::maxScoreUpperLimit = 0;
        E_BookScore::minScoreUpperLimit = 0;
    }

    static ComicType& Comic() { return *ComicData::Instance().currentComic; }
    static Assets::Script::GameType& Player() { return Assets::Script::GamerData::Instance().Game; }
    static float Money() { return Assets::Script::World::World_Data::Instance().Money->Value(); }
    static float Stamina() { return Player().Physical->Value(); }
    static void SetStamina(float v) { Player().Physical->Value(v); }
};
