/*
 * Accepts a type pack's path and does nothing with it.
 */
#include "game/mods/TypePacksSystem.h"

namespace Assets::Script::Mod::MusicPacks {

void TypePacksSystem::TypePacksLoad(const std::string& path) { (void)path; }

}  // namespace Assets::Script::Mod::MusicPacks
