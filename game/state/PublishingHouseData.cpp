/*
 * Gives the publishing-house lists one shared instance: Instance() finds or creates it by object
 * name, Awake claims the place, and the registration uses the same name.
 */
#include "game/state/PublishingHouseData.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/state/StateInstance.h"

namespace Assets::Script::Publishing_house {

PublishingHouseData& PublishingHouseData::Instance() {
    return game::state::StateInstance<PublishingHouseData>("PublishingHouseData");
}

void PublishingHouseData::Awake() { engine::ClaimInstance(*this); }

}  // namespace Assets::Script::Publishing_house

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Publishing_house::PublishingHouseData, "PublishingHouseData")
