#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "game/mods/ModInfo.h"

namespace Assets::Script::Mod::MusicPacks {

// Holds a list of mods for the whole process; nothing fills or reads it yet.
class ModData : public engine::Component {
public:
    static ModData& Instance();

    void Awake() override;

    std::vector<ModInfo> Mods;
};

}  // namespace Assets::Script::Mod::MusicPacks
