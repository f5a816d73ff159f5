#pragma once
#include <vector>
#include "engine/scene/Component.h"

#include "game/mods/Crooked.h"

namespace Assets::Script::Mod::MusicPacks {

// The song library: songs are only ever appended, for the whole process.
class MusicData : public engine::Component {
public:
    static MusicData& Instance();

    void Awake() override;

    std::vector<Crooked> songLibrary;
};

}  // namespace Assets::Script::Mod::MusicPacks
