#pragma once
#include <string>
#include <tuple>

#include "engine/json/Fields.h"

namespace Assets::Script::Save {

// The clock as a slot keeps it.
struct GamerSaveTimerData {
    std::string Timer;

    static constexpr auto Fields() { return std::make_tuple(engine::json::Field("Timer", &GamerSaveTimerData::Timer)); }
};

}  // namespace Assets::Script::Save
