#pragma once
#include "engine/picture/Sprite.h"
#include "game/state/LittleAssistant.h"

namespace Assets::Script {

// An assistant as shown: its row plus its portrait.
struct LittleAssistantData : LittleAssistant {
    engine::Sprite VerticalPainting;
};

}  // namespace Assets::Script
