/*
 * Describes an e-book platform on top of the image record it inherits. Fields() puts the base's
 * entries first and its own after them, so generic code sees one flat list.
 */
#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "game/state/ImageClass.h"

// One e-book platform; `img` is its logo.
struct Terrace : ImageClass {
    int32_t id = 0;
    std::string Name;
    float Character = 0;
    float Brokerage = 0;
    std::vector<int> FavoriteType;
    std::vector<int> FavoriteThemes;
    std::string Synopsis;

    static constexpr auto Fields() {
        using engine::json::Field;
        // Without the base's table, the inherited image fields would be missing from copies made
        // by PropertiesAssignment.
        return std::tuple_cat(
            ImageClass::Fields(),
            std::make_tuple(Field("id", &Terrace::id), Field("Name", &Terrace::Name),
                            Field("Character", &Terrace::Character), Field("Brokerage", &Terrace::Brokerage),
                            Field("FavoriteType", &Terrace::FavoriteType),
                            Field("FavoriteThemes", &Terrace::FavoriteThemes), Field("Synopsis", &Terrace::Synopsis)));
    }
};
