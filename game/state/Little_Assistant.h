#pragma once
#include <vector>
#include "engine/scene/Component.h"

#include "engine/picture/Sprite.h"
#include "game/state/LittleAssistant.h"
#include "game/state/LittleAssistantData.h"

namespace Assets::Script {

// The assistant rows, their portraits (position i belongs to row i) and the
// two joined.
class Little_Assistant : public engine::Component {
public:
    static Little_Assistant& Instance();

    void Awake() override;

    // Appends one joined assistant per row. Throws std::logic_error "Lists are
    // not of equal length." (and adds nothing) when rows and portraits differ in number.
    void CreateLittleAssistant();

    std::vector<LittleAssistant> little_Assistants;
    std::vector<engine::Sprite> little_AssistantsImg;
    std::vector<LittleAssistantData> littleAssistantDatas;
};

}  // namespace Assets::Script
