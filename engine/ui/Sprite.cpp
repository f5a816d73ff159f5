/*
 * Builds sprites from encoded image bytes, files, named assets or plain generated pixels. The
 * asset and file loaders read the whole file and hand it to LoadSpriteFromBytes, which decodes it
 * and converts the result to RGBA32. A loader that fails logs the name and returns null, so
 * callers must check, whereas SolidSprite returns null without logging.
 */
#include "engine/ui/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"


namespace engine {

// Each SpriteData owns its surface, which goes when the last shared pointer does.
SpriteData::~SpriteData() {
    if (surface) SDL_FreeSurface(surface);
}

namespace {

void InitImage() {
    static std::once_flag once;
    // call_once makes loads on several threads wait for a single initialisation.
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Takes ownership of `raw` and converts it to RGBA32 so every sprite has the
// same pixel layout for the fill and tint code.
Sprite FromSurface(SDL_Surface* raw, std::string name) {
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    // Released before the conversion is checked, so `raw` is freed on either outcome.
    SDL_FreeSurface(raw);
    if (!rgba) return nullptr;
    auto sprite = std::make_shared<SpriteData>();
    sprite->path = std::move(name);
    sprite->width = rgba->w;
    sprite->height = rgba->h;
    sprite->surface = rgba;
    return sprite;
}

}  // namespace

Sprite LoadSpriteFromBytes(const void* data, std::size_t size, std::string_view name) {
    InitImage();
    // SDL takes the size as an int, so larger buffers are refused before the cast below.
    if (!data || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        Log::Error("Failed to load image: " + std::string(name));
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes IMG_Load_RW close `rw`, even on failure. The stream reads the caller's bytes in
    // place, which is enough because decoding finishes within this call.
    Sprite s = FromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, std::string(name));
    if (!s) Log::Error("Failed to load image: " + std::string(name) + " (" + IMG_GetError() + ")");
    return s;
}

Sprite LoadSpriteFromFile(const std::filesystem::path& file) {
    InitImage();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Failed to load image: " + file.string());
        return nullptr;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadSpriteFromBytes(bytes.data(), bytes.size(), file.string());
}

Sprite LoadSprite(std::string_view assetPath) {
    const AssetEntry* entry = Resources::Instance().Find(assetPath, AssetKind::Image);
    if (!entry) {
        Log::Error("Failed to load image: " + std::string(assetPath));
        return nullptr;
    }
    std::ifstream in(entry->file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that can't be opened ends up with no bytes, and the size check in LoadSpriteFromBytes
    // then logs it.
    if (!in && !in.eof()) bytes.clear();
    // Named by the asset path: that is what logs and saves speak of.
    return LoadSpriteFromBytes(bytes.data(), bytes.size(), assetPath);
}

Sprite SolidSprite(int width, int height, uint32_t rgba) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Red is the top byte and alpha the lowest: 0xff000080 is red at alpha 128.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgba >> 24) & 0xff, (rgba >> 16) & 0xff,
                                         (rgba >> 8) & 0xff, rgba & 0xff));
    auto sprite = std::make_shared<SpriteData>();
    sprite->path = "<solid>";
    sprite->width = width;
    sprite->height = height;
    sprite->surface = s;
    return sprite;
}

Sprite PlaceholderSprite() {
    // Built on first use and shared by every caller, so a change to its pixels would show
    // everywhere.
    static const Sprite placeholder = [] {
        constexpr int kSize = 16;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
        auto sprite = std::make_shared<SpriteData>();
        sprite->path = "<placeholder>";
        sprite->width = kSize;
        sprite->height = kSize;
        sprite->surface = s;
        if (s) {
            Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
            Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
            for (int y = 0; y < kSize; ++y) {
                // Pitch is in bytes, so the row offset is added before the cast to pixels.
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
                // Four-pixel checks: (5, 0) gives 1 + 0, odd, so black; (5, 5) gives 1 + 1, even,
                // so magenta.
                for (int x = 0; x < kSize; ++x) row[x] = ((x / 4 + y / 4) % 2) ? black : magenta;
            }
        }
        return Sprite(sprite);
    }();
    return placeholder;
}

}  // namespace engine
