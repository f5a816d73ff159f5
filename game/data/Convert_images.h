#pragma once
#include <vector>

#include "engine/picture/Sprite.h"

namespace Assets::Script::Utility {

// Turns loaded images into drawable sprites over their whole area. Our
// sprites already are whole images, so this hands the image on, and refuses
// a missing one.
class Convert_images {
public:
    // Throws std::invalid_argument for a missing texture.
    static engine::Sprite CreateSpriteFromTexture(const engine::Sprite& texture);
    // The first missing texture throws and the list built so far is dropped.
    static std::vector<engine::Sprite> CreateSpriteFromTextureList(const std::vector<engine::Sprite>& texture2Ds);
};

}  // namespace Assets::Script::Utility
