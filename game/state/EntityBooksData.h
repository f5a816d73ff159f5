#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/state/ComicType.h"

namespace Assets::Script::EntityBooksSystem {

// The physical-book sale queue (entry 0 is on sale) and the five sale days of
// the entry on sale.
class EntityBooksData {
public:
    static EntityBooksData& Instance();

    std::vector<std::shared_ptr<ComicType>> waitingSale;
    std::array<int32_t, 5> saleDatas{};
    std::array<float, 5> scoreDatas{};
};

}  // namespace Assets::Script::EntityBooksSystem
