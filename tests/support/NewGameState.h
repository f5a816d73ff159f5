#pragma once
// The state a new game leaves behind, for tests and benchmarks that start
// past character creation: the game's own new-game start with a plain player
// record, and an empty comic with no finished comics and nothing on sale.
#include <memory>
#include <string>
#include <utility>

#include "game/state/ComicData.h"
#include "game/state/EntityBooksData.h"
#include "game/state/GamerData.h"
#include "game/state/NewGameStart.h"
#include "game/state/World_Data.h"

namespace testsupport {

// Every attribute at `attribute` (0 leaves the list empty), stamina 100,
// money 1000, the clock at "2024-1-1-8:00".
inline void StartNewGame(int attribute = 0, float knowledge = 0, const std::string& name = "", int fans = 0) {
    using namespace Assets::Script;
    GameType player;
    player.Name = name;
    player.Fans = fans;
    if (attribute > 0)
        for (const char* n : {"画技", "故事", "分镜", "想象力", "速度"}) player.Attributes.push_back({n, attribute});
    game::state::NewGameStart::Install(std::move(player));
    auto& world = World::World_Data::Instance();
    world.ReplaceValues(world.Money->Value(), knowledge);
    ComicData::Instance().currentComic = std::make_shared<ComicType>();
    ComicData::Instance().historyComic.clear();
    EntityBooksSystem::EntityBooksData::Instance().waitingSale.clear();
}

}  // namespace testsupport
