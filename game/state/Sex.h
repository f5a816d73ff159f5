#pragma once
#include <array>
#include <cstdint>

#include "engine/json/Fields.h"

namespace Assets::Script {

// The player's sex; picks the home picture and the default portrait.
enum class Sex : int32_t { Man = 0, Woman = 1 };

}  // namespace Assets::Script

template <>
struct engine::json::EnumNames<Assets::Script::Sex> {
    static constexpr std::array names{"Man", "Woman"};
};
