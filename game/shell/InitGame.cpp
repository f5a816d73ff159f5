/*
 * Runs the new-game scene: a check of the scene parts, then a coroutine that shows the loader,
 * installs a freshly built player record, waits and switches scene. The record is built and
 * installed in one go before the wait, so the delay only keeps the loader on screen.
 */
#include "game/shell/InitGame.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "game/rules/AttributeTools.h"
#include "game/shell/SceneParts.h"
#include "game/shell/ScreenRandom.h"
#include "game/state/AvatarData.h"
#include "game/state/NewGameStart.h"

namespace Assets::Script::World {

void InitGame::Start() {
    // When the check fails the routine does not start, so no new player is installed and the scene
    // does not change.
    if (!game::shell::SceneParts::Check("InitGame", {{"LoaderAnimation", static_cast<bool>(LoaderAnimation)}})) return;
    StartRoutine(InitGameDataTiemr());
}

engine::Routine InitGame::InitGameDataTiemr() {
    LoaderAnimation->SetActive(true);
    InitGameData();
    co_await engine::Wait(kLoaderSeconds);
    // Tested again because the node may have gone during the wait; the scene switch follows either
    // way.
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
    game.characterStatus = CharacterStatus::Rest;
    game.roleWorkStatus = RoleWorkStatus::Leisure;
    game.MaxPhysical = 100;
    return game;
}

void InitGame::InitGameData() { game::state::NewGameStart::Install(InitGamer()); }

}  // namespace Assets::Script::World

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::World::InitGame, "InitGame")
