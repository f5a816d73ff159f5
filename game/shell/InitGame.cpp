#include "game/shell/InitGame.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "game/rules/AttributeTools.h"
#include "game/shell/SceneParts.h"
#include "game/shell/ScreenRandom.h"
#include "game/state/AvatarData.h"
#include "game/state/GamerData.h"
#include "game/state/World_Data.h"
#include "game/state/World_Timer.h"

namespace Assets::Script::World {

void InitGame::Start() {
    if (!game::shell::SceneParts::Check("InitGame", {{"LoaderAnimation", static_cast<bool>(LoaderAnimation)}})) return;
    StartRoutine(InitGameDataTiemr());
}

engine::Routine InitGame::InitGameDataTiemr() {
    LoaderAnimation->SetActive(true);
    InitGameData();
    co_await engine::Wait(kLoaderSeconds);
    if (LoaderAnimation) LoaderAnimation->SetActive(false);
    engine::SceneManager::Load(kNextScene);
}

GameType InitGame::InitGamer() {
    GameType game;
    game.Name = "";
    game.Fans = 0;
    game.Sex = ::Assets::Script::Sex::Man;
    const auto& avatars = Gamer::AvatarData::Instance().AvatarList;
    if (!avatars.empty()) {
        game.Avatar = avatars[0];
    } else {
        // The portraits did not load; the player goes on without one.
        engine::Log::Error("InitGame: there is no portrait for the new player.");
    }
    game.Attributes = Attribute::AttributeTools::CreateAttribute(game::shell::ScreenRandom::Get());
    game.Physical = GamerData::Instance()._observable.Ref<float>(kStartPhysical, "Physical");
    game.characterStatus = CharacterStatus::Rest;
    game.roleWorkStatus = RoleWorkStatus::Leisure;
    game.MaxPhysical = 100;
    return game;
}

void InitGame::InitGameData() {
    GamerData::Instance().Game = InitGamer();
    auto& clock = World_Timer::Instance();
    clock.Timer = clock._observable.Ref<std::string>(kStartClock, "Timer");
    auto& world = World_Data::Instance();
    world.Money = world._observable.Ref<float>(kStartMoney, "Money");
    world.knowledge = world._observable.Ref<float>(kStartKnowledge, "knowledge");
}

}  // namespace Assets::Script::World

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::World::InitGame, "InitGame")
