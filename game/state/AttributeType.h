#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/json/Fields.h"

// One player attribute; the player has five, addressed by index 0 to 4.
struct AttributeType {
    std::string name;
    int32_t value = 0;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("name", &AttributeType::name), Field("value", &AttributeType::value));
    }
};
