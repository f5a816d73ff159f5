#pragma once
#include "engine/scene/Component.h"

namespace Assets::Script {

// The main menu's new-game button.
class MainMenu : public engine::Component {
public:
    static constexpr const char* kNewGameScene = "Init";
    void ToCreateGamer();
};

}  // namespace Assets::Script
