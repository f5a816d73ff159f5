#include "engine/picture/LazySurface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>

#include "engine/core/Log.h"
#include "engine/picture/ImageHeader.h"
#include "engine/picture/Sprite.h"

namespace engine {

LazySurface::~LazySurface() {
    if (surface_) SDL_FreeSurface(surface_);
}

LazySurface& LazySurface::operator=(SDL_Surface* decoded) {
    if (surface_ && surface_ != decoded) SDL_FreeSurface(surface_);
    surface_ = decoded;
    encoded_.clear();
    encoded_.shrink_to_fit();
    return *this;
}

void LazySurface::Defer(std::vector<unsigned char> encoded, std::string name) {
    encoded_ = std::move(encoded);
    name_ = std::move(name);
}

SDL_Surface* LazySurface::get() const {
    std::call_once(once_, [this] { DecodeOnce(); });
    return surface_ ? surface_ : fallback_;
}

void LazySurface::DecodeOnce() const {
    if (surface_ || encoded_.empty()) return;
    surface_ = Decode(encoded_.data(), encoded_.size());
    if (!surface_) {
        Log::Error("Failed to load image: " + name_ + " (" + IMG_GetError() + ")");
        const Sprite placeholder = PlaceholderSprite();  // lives for the whole process
        fallback_ = placeholder->surface.get();
    }
    std::vector<unsigned char>().swap(encoded_);  // the pixels are all we need from now on
}

SDL_Surface* LazySurface::Decode(const void* data, std::size_t size) {
    static std::once_flag init;
    std::call_once(init, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
        SDL_SetError("no image data");
        return nullptr;
    }
    // Only a PNG or JPEG of a size we can draw reaches the decoder, and only
    // the decoder of its own format: the library's guessing loaders are never
    // handed a file to sniff.
    const ImageCheck check = CheckImage(data, size, {});
    if (!check.header) {
        SDL_SetError("%s", check.refusal.c_str());
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return nullptr;
    SDL_Surface* raw = check.header->format == ImageFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!raw) return nullptr;
    // Every sprite gets the same pixel layout for the fill and tint code.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

}  // namespace engine
