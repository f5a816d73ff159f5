/*
 * Plain data for one description, with a table that pairs each key with its member.
 * ModLoad::ParseModFile walks that table to find the member for a key.
 */
#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "game/mods/ModType.h"

namespace Assets::Script::Mod::MusicPacks {

// The description of a mod or a built-in music pack. Everything but
// crookedNames is absent until read.
struct ModOption {
    // ModLoad::ReadModOption lets a present name through only when it is a single folder name.
    std::optional<std::string> name;
    std::optional<std::vector<ModType>> type;
    // Not optional, so a missing list and an empty one look the same.
    std::vector<std::string> crookedNames;
    std::optional<std::string> themePacksNames;
    std::optional<std::string> typePacksNames;
    std::optional<std::string> version;
    std::optional<std::string> producer;
    std::optional<std::string> path;
    std::optional<std::string> logoPath;

    // A new member needs an entry here, or ParseModFile ignores its key.
    static constexpr auto Fields() {
        using engine::json::Field;
        using T = ModOption;
        return std::make_tuple(Field("name", &T::name), Field("type", &T::type),
                               Field("crookedNames", &T::crookedNames), Field("themePacksNames", &T::themePacksNames),
                               Field("typePacksNames", &T::typePacksNames), Field("version", &T::version),
                               Field("producer", &T::producer), Field("path", &T::path),
                               Field("logoPath", &T::logoPath));
    }
};

}  // namespace Assets::Script::Mod::MusicPacks
