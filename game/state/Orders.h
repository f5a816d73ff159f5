/*
 * Extends the IncreaseValue record with one payment; Fields() lists the base's entries first, then
 * its own.
 */
#pragma once
#include <cstdint>
#include <tuple>

#include "game/state/IncreaseValue.h"

// A commission that pays `addMoney`.
struct Orders : IncreaseValue {
    int32_t addMoney = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(IncreaseValue::Fields(),
                              std::make_tuple(engine::json::Field("addMoney", &Orders::addMoney)));
    }
};
