#pragma once
#include <vector>

#include "game/mods/Crooked.h"

namespace Assets::Script::Mod::MusicPacks {

// The song library: songs are only ever appended, for the whole process.
class MusicData {
public:
    static MusicData& Instance();

    std::vector<Crooked> songLibrary;
};

}  // namespace Assets::Script::Mod::MusicPacks
