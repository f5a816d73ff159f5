/*
 * Turns encoded pictures from memory, disk or the asset index into sprites without decoding them.
 * The loaders gather bytes and meet in FromEncoded, which checks the header, records the size and
 * hands the bytes to the sprite's surface, where they wait for the first read of the pixels.
 * Sprites made from a plain colour or the check pattern skip that path and carry finished pixels
 * from the start. A refused picture is logged and comes back as null, so callers must test the
 * result.
 */
#include "engine/picture/Sprite.h"

#include <SDL.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/picture/ImageHeader.h"
#include "engine/res/Resources.h"

namespace engine {

namespace {

// The one way in for every loader: a picture its name allows and whose size
// the game can draw waits encoded for its first use; anything else is refused
// here, before a decoder sees it. `fileName` says the format (see CheckImage).
Sprite FromEncoded(std::vector<unsigned char> bytes, std::string name, std::string_view fileName) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        Log::Error("Failed to load image: " + name);
        return nullptr;
    }
    const ImageCheck check = CheckImage(bytes.data(), bytes.size(), fileName);
    if (!check.header) {
        Log::Error("Failed to load image: " + name + " (" + check.refusal + ")");
        return nullptr;
    }
    auto sprite = std::make_shared<SpriteData>();
    sprite->width = check.header->size.width;
    sprite->height = check.header->size.height;
    // The name is copied here and moved only on the next line; in the other order the surface
    // would log a later decode failure under a moved-from name.
    sprite->surface.Defer(std::move(bytes), name);
    sprite->path = std::move(name);
    return sprite;
}

// An empty file that opens gives an empty vector, not nullopt; FromEncoded refuses it afterwards.
std::optional<std::vector<unsigned char>> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Passes ownership of `s` to the sprite's surface. A null `s` still gives a sprite with its size,
// but its surface then reads as null.
Sprite Solid(int width, int height, std::string name, SDL_Surface* s) {
    auto sprite = std::make_shared<SpriteData>();
    sprite->path = std::move(name);
    sprite->width = width;
    sprite->height = height;
    sprite->surface = s;
    return sprite;
}

}  // namespace

Sprite LoadSpriteFromBytes(const void* data, std::size_t size, std::string_view name) {
    if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
        Log::Error("Failed to load image: " + std::string(name));
        return nullptr;
    }
    const auto* b = static_cast<const unsigned char*>(data);
    // Copied because decoding happens later, when the caller's buffer may be gone.
    return FromEncoded(std::vector<unsigned char>(b, b + size), std::string(name), name);
}

Sprite LoadSpriteFromFile(const std::filesystem::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) {
        Log::Error("Failed to load image: " + file.string());
        return nullptr;
    }
    return FromEncoded(std::move(*bytes), file.string(), file.filename().string());
}

Sprite LoadSprite(std::string_view assetPath) { return LoadSprite(assetPath, Resources::Instance()); }

Sprite LoadSprite(std::string_view assetPath, const Resources& from) {
    const AssetEntry* entry = from.Find(assetPath, AssetKind::Image);
    // No entry leaves `bytes` without a value, so past the check below `entry` is known to be
    // non-null.
    auto bytes = entry ? ReadFile(entry->file) : std::nullopt;
    // Named by the asset path: that is what logs and saves speak of.
    if (!bytes) {
        Log::Error("Failed to load image: " + std::string(assetPath));
        return nullptr;
    }
    return FromEncoded(std::move(*bytes), std::string(assetPath), entry->file.filename().string());
}

Sprite SolidSprite(int width, int height, uint32_t rgba) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // The colour is unpacked from the top byte down: 0xFF800040 gives red 255, green 128, blue 0,
    // alpha 64.
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, (rgba >> 24) & 0xff, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff));
    return Solid(width, height, "<solid>", s);
}

Sprite PlaceholderSprite() {
    static const Sprite placeholder = [] {
        constexpr int kSize = 16;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
        if (s) {
            Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
            Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
            for (int y = 0; y < kSize; ++y) {
                // Rows are stepped by pitch, which counts bytes and may exceed the width times
                // four.
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
                // Cells are 4 pixels wide: (3,0) sums to 0 and is magenta, (4,0) to 1 and is
                // black, (4,4) to 2 and is magenta again.
                for (int x = 0; x < kSize; ++x) row[x] = ((x / 4 + y / 4) % 2) ? black : magenta;
            }
        }
        return Solid(kSize, kSize, "<placeholder>", s);
    }();
    return placeholder;
}

}  // namespace engine
