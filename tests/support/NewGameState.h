#pragma once
// The state a new game leaves behind, set straight into the singletons, for
// tests and benchmarks that start past character creation: a player record,
// money, knowledge, the clock, and an empty comic with no finished comics and
// nothing on sale.
#include <memory>
#include <string>

#include "game/state/ComicData.h"
#include "game/state/EntityBooksData.h"
#include "game/state/GamerData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"

namespace testsupport {

// Every attribute at `attribute` (0 leaves the list empty), stamina 100,
// money 1000, the clock at "2024-1-1-8:00".
inline void StartNewGame(int attribute = 0, float knowledge = 0, const std::string& name = "", int fans = 0) {
    using namespace Assets::Script;
    auto& gamer = GamerData::Instance();
    gamer.Game = GameType{};
    gamer.Game.Name = name;
    gamer.Game.Fans = fans;
    gamer.Game.Physical = gamer._observable.Ref<float>(100, "Physical");
    if (attribute > 0)
        for (const char* n : {"画技", "故事", "分镜", "想象力", "速度"}) gamer.Game.Attributes.push_back({n, attribute});
    auto& world = World::World_Data::Instance();
    world.Money = world._observable.Ref<float>(1000, "Money");
    world.knowledge = world._observable.Ref<float>(knowledge, "knowledge");
    auto& timer = World_Timer::Instance();
    timer.Timer = timer._observable.Ref<std::string>("2024-1-1-8:00", "Timer");
    ComicData::Instance().currentComic = std::make_shared<ComicType>();
    ComicData::Instance().historyComic.clear();
    EntityBooksSystem::EntityBooksData::Instance().waitingSale.clear();
}

}  // namespace testsupport
