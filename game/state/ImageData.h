#pragma once
#include <string>
#include <vector>
#include "engine/scene/Component.h"

#include "engine/picture/Sprite.h"

// Loaded pictures. Terrace[i] is the logo of JsonData::Terraces[i].
class ImageData : public engine::Component {
public:
    static ImageData& Instance();

    void Awake() override;

    std::vector<engine::Sprite> FullBodyDiagram;  // nothing fills or reads it
    std::vector<std::string> Cover;               // cover paths, folder order
    std::vector<engine::Sprite> Terrace;
    std::vector<engine::Sprite> CharactersRun;
    std::vector<engine::Sprite> LittleAssistant_VerticalPainting;
    std::vector<engine::Sprite> HoursIcons;  // [0] morning, [1] afternoon, [2] the rest
    std::vector<engine::Sprite> Home;        // [0] man, [1] woman
};
