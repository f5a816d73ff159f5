/*
 * Passes images through as sprites, one at a time or as a list, and throws on a missing one.
 */
#include "game/data/Convert_images.h"

#include <stdexcept>

namespace Assets::Script::Utility {

engine::Sprite Convert_images::CreateSpriteFromTexture(const engine::Sprite& texture) {
    if (!texture) throw std::invalid_argument("Cannot make a sprite from a missing texture.");
    return texture;
}

std::vector<engine::Sprite> Convert_images::CreateSpriteFromTextureList(const std::vector<engine::Sprite>& texture2Ds) {
    std::vector<engine::Sprite> sprites;
    sprites.reserve(texture2Ds.size());
    // Sprite i comes from texture i, and an empty list gives an empty list.
    for (const auto& t : texture2Ds) sprites.push_back(CreateSpriteFromTexture(t));
    return sprites;
}

}  // namespace Assets::Script::Utility
