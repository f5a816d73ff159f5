#pragma once
#include <array>
#include <cstdint>

#include "engine/json/Fields.h"

namespace Assets::Script {

// Whether the player works or rests; work ticks act only in Job.
enum class CharacterStatus : int32_t { Rest = 0, Job = 1 };

}  // namespace Assets::Script

template <>
struct engine::json::EnumNames<Assets::Script::CharacterStatus> {
    static constexpr std::array names{"Rest", "Job"};
};
