#pragma once
#include <array>
#include <cstdint>

#include "engine/json/Fields.h"

// The comic's state along its road; nothing in the flow sets Finish.
enum class ComicStart : int32_t { TreatPublish = 0, Published = 1, Shelves = 2, Sale = 3, Finish = 4 };

template <>
struct engine::json::EnumNames<ComicStart> {
    static constexpr std::array names{"TreatPublish", "Published", "Shelves", "Sale", "Finish"};
};
