/*
 * Reaches the shared comic store and sees to it that currentComic points to a record, a blank one
 * if need be.
 */
#include "game/state/ComicData.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/state/StateInstance.h"

ComicData& ComicData::Instance() {
    ComicData& data = game::state::StateInstance<ComicData>("ComicData");
    // Checked on each access because the member is public and may have been reset since the last
    // one.
    if (!data.currentComic) data.currentComic = std::make_shared<ComicType>();
    return data;
}

void ComicData::Awake() {
    if (!engine::ClaimInstance(*this)) return;
    if (!currentComic) currentComic = std::make_shared<ComicType>();
}

ComicData::ComicData() : currentComic(std::make_shared<ComicType>()) {}

ENGINE_REGISTER_COMPONENT_AS(ComicData, "ComicData")
