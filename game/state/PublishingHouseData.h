#pragma once
#include <vector>
#include "engine/scene/Component.h"

#include "engine/picture/Sprite.h"
#include "game/state/PublishingHouseType.h"

namespace Assets::Script::Publishing_house {

// The publishing houses; publishingHouseLogos[i] is the logo of publishingHouses[i].
class PublishingHouseData : public engine::Component {
public:
    static PublishingHouseData& Instance();

    void Awake() override;

    std::vector<PublishingHouseType> publishingHouses;
    std::vector<engine::Sprite> publishingHouseLogos;
};

}  // namespace Assets::Script::Publishing_house
