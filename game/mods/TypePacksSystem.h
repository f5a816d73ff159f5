#pragma once
#include <string>

namespace Assets::Script::Mod::MusicPacks {

// Type packs are listed and can be subscribed, but carry nothing to load yet.
class TypePacksSystem {
public:
    void TypePacksLoad(const std::string& path);
};

}  // namespace Assets::Script::Mod::MusicPacks
