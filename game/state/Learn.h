#pragma once
#include <cstdint>
#include <tuple>

#include "game/state/IncreaseValue.h"

// A course: raises attribute `attributeIndex` by min up to (not including) max.
struct Learn : IncreaseValue {
    int32_t min = 0;
    int32_t max = 0;
    int32_t attributeIndex = 0;
    int32_t buy = 0;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple_cat(
            IncreaseValue::Fields(),
            std::make_tuple(Field("min", &Learn::min), Field("max", &Learn::max),
                            Field("attributeIndex", &Learn::attributeIndex), Field("buy", &Learn::buy)));
    }
};
