#pragma once
#include <cstdint>
#include <tuple>

#include "game/state/IncreaseValue.h"

// A reading item: knowledge from min up to (not including) max, for `buy`.
struct Read : IncreaseValue {
    int32_t min = 0;
    int32_t max = 0;
    int32_t buy = 0;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple_cat(
            IncreaseValue::Fields(),
            std::make_tuple(Field("min", &Read::min), Field("max", &Read::max), Field("buy", &Read::buy)));
    }
};
