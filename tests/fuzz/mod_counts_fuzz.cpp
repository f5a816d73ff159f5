// The counts one reading of the mod folder takes, over any description read
// after any number of songs already taken (the first two bytes): kinds and
// songs are cut to their limits, never past them.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "game/mods/ModLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    using Assets::Script::Mod::MusicPacks::ModLoad;
    using Assets::Script::Mod::MusicPacks::ModType;
    if (size < 2) return 0;
    std::size_t songs = (std::size_t{data[0]} << 8 | data[1]) % (ModLoad::kMaxSongNames + 64);
    auto option = ModLoad::ReadModOption(fuzz::AsText(data + 2, size - 2), "fuzz.mod");
    if (!option) return 0;
    const std::size_t before = songs;
    const std::size_t named = option->crookedNames.size();
    ModLoad::TrimToCounts(*option, songs, "fuzz.mod");
    const std::size_t packs = std::max<std::size_t>(
        1, option->type ? std::count(option->type->begin(), option->type->end(), ModType::MusicPacks) : 0);
    if (option->type && option->type->size() > ModLoad::kMaxKinds) __builtin_trap();
    if (option->crookedNames.size() > named) __builtin_trap();
    if (songs != before + option->crookedNames.size() * packs) __builtin_trap();
    if (songs > std::max(before, ModLoad::kMaxSongNames)) __builtin_trap();
    return 0;
}
