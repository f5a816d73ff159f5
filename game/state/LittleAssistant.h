/*
 * Describes one assistant as plain data and lists it for JSON. LittleAssistantData derives from it
 * and adds a portrait, which stays outside this field list because a sprite is loaded separately
 * from the row.
 */
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/json/Fields.h"

namespace Assets::Script {

// One little assistant row of the shipped table.
struct LittleAssistant {
    int32_t id = 0;
    std::string name;
    bool isPossess = false;
    std::string levelPath;
    std::string bG;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = LittleAssistant;
        return std::make_tuple(Field("id", &T::id), Field("name", &T::name), Field("isPossess", &T::isPossess),
                               Field("levelPath", &T::levelPath), Field("bG", &T::bG));
    }
};

}  // namespace Assets::Script
