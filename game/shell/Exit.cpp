/*
 * Quits the game or returns to the main menu. ExitGame counts the request and queues an SDL quit
 * event, so it returns to its caller before the game ends.
 */
#include "game/shell/Exit.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace Assets::Script {

namespace {
// Kept outside the class because some callers use a temporary Exit, whose own count would be lost
// with it.
int g_quitRequests = 0;
}

int Exit::QuitRequests() { return g_quitRequests; }

void Exit::ExitGame() {
    ++g_quitRequests;
    engine::Log::Info("Exit: quitting the game.");
    // The window's event pump turns this into the end of the frame loop.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    // Reached only when SDL's event subsystem is running; otherwise the request ends with the
    // count and the log line.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    if (SDL_PushEvent(&quit) < 0) engine::Log::Error(std::string("Exit: could not ask to quit: ") + SDL_GetError());
}

void Exit::ReturnMainMenu() { engine::SceneManager::Load(kMainMenuScene); }

}  // namespace Assets::Script

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Exit, "Exit")
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::Exit, ExitGame, "Exit.ExitGame");
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::Exit, ReturnMainMenu, "Exit.ReturnMainMenu");
