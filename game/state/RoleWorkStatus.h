#pragma once
#include <array>
#include <cstdint>

#include "engine/json/Fields.h"

namespace Assets::Script {

// Effort level: Leisure works 08:00 to 22:00, Assiduous 06:00 to midnight.
enum class RoleWorkStatus : int32_t { Leisure = 0, Assiduous = 1 };

}  // namespace Assets::Script

template <>
struct engine::json::EnumNames<Assets::Script::RoleWorkStatus> {
    static constexpr std::array names{"Leisure", "Assiduous"};
};
