#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Assets::Script::Save {

// The main menu's load request, carried into the hub. Its object survives
// scene loads; a second instance removes its own object.
class SaveData : public engine::Component {
public:
    static SaveData& Instance();

    void Awake() override;

    bool IsLoadSave = false;
    // The slot to load, relative to the data folder ("save/data/abc.qsv").
    std::string DataPath;
};

}  // namespace Assets::Script::Save
