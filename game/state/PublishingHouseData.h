#pragma once
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/state/PublishingHouseType.h"

namespace Assets::Script::Publishing_house {

// The publishing houses; publishingHouseLogos[i] is the logo of publishingHouses[i].
class PublishingHouseData {
public:
    static PublishingHouseData& Instance();

    std::vector<PublishingHouseType> publishingHouses;
    std::vector<engine::Sprite> publishingHouseLogos;
};

}  // namespace Assets::Script::Publishing_house
