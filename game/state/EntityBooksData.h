#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>
#include "engine/scene/Component.h"

#include "game/state/ComicType.h"

namespace Assets::Script::EntityBooksSystem {

// The physical-book sale queue (entry 0 is on sale) and the five sale days of
// the entry on sale.
class EntityBooksData : public engine::Component {
public:
    static EntityBooksData& Instance();

    void Awake() override;

    std::vector<std::shared_ptr<ComicType>> waitingSale;
    std::array<int32_t, 5> saleDatas{};
    std::array<float, 5> scoreDatas{};
};

}  // namespace Assets::Script::EntityBooksSystem
