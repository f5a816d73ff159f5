/*
 * Pairs a number with a text and lists both for JSON; JsonData keeps six separate lists of these.
 */
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/json/Fields.h"

// One review text (auditor or reader).
struct Comments {
    int32_t id = 0;
    std::string text;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("id", &Comments::id), Field("text", &Comments::text));
    }
};
