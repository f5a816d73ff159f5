#pragma once
#include <memory>
#include <vector>

#include "game/state/ComicType.h"

// The comic in production (never null once Instance returns) and the
// finished comics.
class ComicData {
public:
    static ComicData& Instance();

    ComicData();

    std::shared_ptr<ComicType> currentComic;
    std::vector<std::shared_ptr<ComicType>> historyComic;
};
