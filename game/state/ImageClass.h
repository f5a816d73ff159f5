#pragma once
#include <string>
#include <tuple>

#include "engine/json/Fields.h"

// A record that names an image of the shipped content by its path.
struct ImageClass {
    std::string img;

    static constexpr auto Fields() { return std::make_tuple(engine::json::Field("img", &ImageClass::img)); }
};
