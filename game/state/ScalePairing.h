#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/json/Fields.h"

// One comic scale: its multiplier sets chapters per volume, the knowledge
// price and (divided by 5) the days of a physical sale.
struct ScalePairing {
    std::string name;
    int32_t costMultiplier = 0;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("name", &ScalePairing::name),
                               Field("costMultiplier", &ScalePairing::costMultiplier));
    }
};
