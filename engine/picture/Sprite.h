#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/picture/LazySurface.h"

namespace engine {

class Resources;

// An image. Its size is known from the moment it loads; the pixels (an SDL
// surface, 32-bit RGBA, owned by the sprite) are decoded the first time
// something reads `surface`, so loading a folder of pictures costs little
// more than reading the files. Decoding works headless; the renderer turns
// the pixels into a texture when it first draws the sprite.
struct SpriteData {
    std::string path;  // asset path or file it came from (for logs)
    int width = 0;
    int height = 0;
    LazySurface surface;  // freed with the sprite

    SpriteData() = default;
    SpriteData(const SpriteData&) = delete;
    SpriteData& operator=(const SpriteData&) = delete;
};

using Sprite = std::shared_ptr<const SpriteData>;

// Every loader reads only the header: a PNG or JPEG (in the format its file
// name says) keeps its file until first use; anything else, or a picture
// larger than the game draws (see CheckImage), is refused with a
// "Failed to load image: <name> (<why>)" error and gives null, so the
// caller draws the placeholder.
//
// Loads an image asset by its relative "/" path without extension through
// the asset index (the shared one, or `from`). Null, with a "Failed to load
// image: <path>" error logged, when it is missing or unreadable.
Sprite LoadSprite(std::string_view assetPath);
Sprite LoadSprite(std::string_view assetPath, const Resources& from);
// Loads an image file straight from disk, e.g. a mod's picture named by a
// file URL. Null with a logged error when unreadable.
Sprite LoadSpriteFromFile(const std::filesystem::path& file);
// Loads an image from encoded bytes in memory; `name` is for the log, and its
// extension, if it has one, says the format.
Sprite LoadSpriteFromBytes(const void* data, std::size_t size, std::string_view name);
// The stand-in drawn where an image is missing: a small magenta/black check.
// The same object every call.
Sprite PlaceholderSprite();
// A sprite of one solid colour (0xRRGGBBAA), e.g. for plain panels and tests.
Sprite SolidSprite(int width, int height, uint32_t rgba);

}  // namespace engine
