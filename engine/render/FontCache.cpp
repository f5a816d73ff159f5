/*
 * Opens the located font face at each requested pixel size and keeps the fonts for reuse. Get goes
 * through EnsureFace, which searches for the face once; after a failure the broken flag makes Get
 * answer null until Reset clears the state.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::render {

FontCache& FontCache::Instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() { Reset(); }

bool FontCache::EnsureFace() {
    if (!looked_) {
        // Set before the attempt, so a failure is not retried on every label.
        looked_ = true;
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Log::Error(std::string("Text rendering unavailable: ") + TTF_GetError());
            broken_ = true;
            return false;
        }
        face_ = FontLocator::Find();
        broken_ = !face_.Found();
    }
    return !broken_;
}

TTF_Font* FontCache::Get(int pixelSize) {
    std::lock_guard lock(mutex_);
    if (!EnsureFace()) return nullptr;
    // Clamped before the lookup, so 0 and -5 both share the font of size 1.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face_.file.string().c_str(), pixelSize, face_.index);
    if (!font) {
        Log::Error("Failed to load font: " + face_.file.string() + " (" + TTF_GetError() + ")");
        broken_ = true;
        return nullptr;
    }
    fonts_[pixelSize] = font;
    return font;
}

const FontFace& FontCache::Face() {
    std::lock_guard lock(mutex_);
    EnsureFace();
    return face_;
}

bool FontCache::Available() { return Get(16) != nullptr; }

void FontCache::Reset() {
    std::lock_guard lock(mutex_);
    // Fonts may not be closed once SDL_ttf has shut down, which can precede the destructor's call
    // at exit.
    if (TTF_WasInit())
        for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    looked_ = false;
    broken_ = false;
    face_ = {};
}

}  // namespace engine::render
