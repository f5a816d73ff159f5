#include "game/state/ComicData.h"

#include "game/state/StateInstance.h"

ComicData& ComicData::Instance() {
    ComicData& data = game::state::StateInstance<ComicData>("ComicData");
    if (!data.currentComic) data.currentComic = std::make_shared<ComicType>();
    return data;
}

ComicData::ComicData() : currentComic(std::make_shared<ComicType>()) {}
