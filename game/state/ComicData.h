#pragma once
#include <memory>
#include <vector>
#include "engine/scene/Component.h"

#include "game/state/ComicType.h"

// The comic in production (never null once Instance returns) and the
// finished comics.
class ComicData : public engine::Component {
public:
    static ComicData& Instance();

    void Awake() override;

    ComicData();

    std::shared_ptr<ComicType> currentComic;
    std::vector<std::shared_ptr<ComicType>> historyComic;
};
