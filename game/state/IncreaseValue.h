/*
 * Holds the fields that study items have in common; Learn derives from it and joins this field
 * list to its own with std::tuple_cat, giving one flat record.
 */
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/json/Fields.h"

// One study item; Read, Learn and Orders add their own fields.
struct IncreaseValue {
    int32_t id = 0;
    std::string text;
    std::string illustrate;
    std::string iconPath;
    int32_t exertsStamina = 0;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = IncreaseValue;
        return std::make_tuple(Field("id", &T::id), Field("text", &T::text), Field("illustrate", &T::illustrate),
                               Field("iconPath", &T::iconPath), Field("exertsStamina", &T::exertsStamina));
    }
};
