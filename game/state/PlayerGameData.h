/*
 * Plain data for a phone mini-game, plus the Fields() table that lets generic code reach its
 * members by name.
 */
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/json/Fields.h"

namespace Assets::Script::app {

// One phone mini-game.
struct PlayerGameData {
    int32_t id = 0;
    std::string text;
    std::string illustrate;
    int32_t Reply = 0;
    std::string icon;
    int32_t buy = 0;
    bool isAd = false;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = PlayerGameData;
        // PropertiesAssignment compares these names with strcmp, so the capital in Reply counts: a
        // target field named reply would be skipped.
        return std::make_tuple(Field("id", &T::id), Field("text", &T::text), Field("illustrate", &T::illustrate),
                               Field("Reply", &T::Reply), Field("icon", &T::icon), Field("buy", &T::buy),
                               Field("isAd", &T::isAd));
    }
};

}  // namespace Assets::Script::app
