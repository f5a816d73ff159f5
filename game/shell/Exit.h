#pragma once
#include "engine/scene/Component.h"

namespace Assets::Script {

// The quit and return buttons. Neither saves: saving is the player's choice.
class Exit : public engine::Component {
public:
    static constexpr const char* kMainMenuScene = "MainMenu";

    // Asks the window to close; the frame loop ends on its next frame.
    void ExitGame();
    // The hub's screens take their timers down as the scene closes.
    void ReturnMainMenu();

    // Times ExitGame was asked for in this process (the headless game has no
    // window to close).
    static int QuitRequests();
};

}  // namespace Assets::Script
