#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/json/Fields.h"

// One named choice: a comic type, theme, manifestation or scale, an auditor or a media name.
struct MappingTable {
    int32_t id = 0;
    std::string name;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("id", &MappingTable::id), Field("name", &MappingTable::name));
    }
};
