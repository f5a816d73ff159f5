#include "game/state/PublishingHouseData.h"

#include "game/state/StateInstance.h"

namespace Assets::Script::Publishing_house {

PublishingHouseData& PublishingHouseData::Instance() {
    return game::state::StateInstance<PublishingHouseData>("PublishingHouseData");
}

}  // namespace Assets::Script::Publishing_house
