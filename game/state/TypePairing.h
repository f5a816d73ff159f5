/*
 * Stores int lists and double lists for a single comic type and exposes them through Fields().
 * Nothing here checks that the list lengths agree.
 */
#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"

// How one comic type pairs with manifestations (styleMatch*) and themes.
struct TypePairing {
    std::string name;
    std::vector<int> styleMatchIds;
    std::vector<int> themes;
    std::vector<double> styleMatchValues;
    std::vector<double> themesValues;

    static constexpr auto Fields() {
        using engine::json::Field;
        // PropertiesAssignment matches exact member types, so a double list is not copied into a
        // float one.
        return std::make_tuple(Field("name", &TypePairing::name), Field("styleMatchIds", &TypePairing::styleMatchIds),
                               Field("themes", &TypePairing::themes),
                               Field("styleMatchValues", &TypePairing::styleMatchValues),
                               Field("themesValues", &TypePairing::themesValues));
    }
};
