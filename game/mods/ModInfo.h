#pragma once
#include "engine/picture/Sprite.h"
#include "game/mods/ModOption.h"

namespace Assets::Script::Mod::MusicPacks {

// A row of the mod list: the description and, once its request has answered,
// its logo (none when there is no logo or it failed to load).
struct ModInfo : ModOption {
    engine::Sprite logo;
};

}  // namespace Assets::Script::Mod::MusicPacks
