// The mod description readers on any bytes: the JSON form (through the
// engine's reader, byte-order marks included) and the "key: value;" form.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "game/mods/ModLoad.h"
#include "game/mods/ModPaths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    using Assets::Script::Mod::MusicPacks::ModLoad;
    using Assets::Script::Mod::MusicPacks::ModPaths;
    const std::string text = fuzz::AsText(data, size);
    if (auto option = ModLoad::ReadModOption(text, "fuzz.mod")) {
        if (option->name) (void)ModPaths::IsSingleComponent(*option->name);
        (void)ModPaths::Shorten(option->logoPath.value_or(""));
    }
    ModLoad load;
    const auto parsed = load.ParseModFile(text);
    for (const auto& song : parsed.crookedNames) (void)ModPaths::IsSingleComponent(song);
    (void)ModPaths::Shorten(text);
    return 0;
}
