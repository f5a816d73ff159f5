/*
 * Registers the component and its button method by name; a press only switches scene and touches
 * no player state.
 */
#include "game/shell/MainMenu.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace Assets::Script {

void MainMenu::ToCreateGamer() { engine::SceneManager::Load(kNewGameScene); }

}  // namespace Assets::Script

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::MainMenu, "MainMenu")
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::MainMenu, ToCreateGamer, "MainMenu.ToCreateGamer");
