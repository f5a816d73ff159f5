/*
 * Keeps one texture per distinct pair of text and style. Get packs the pair into a byte string,
 * looks it up, rasterises on a miss and stamps the entry with the current frame number. EndFrame
 * advances that number and destroys entries whose stamp has grown too old, so it has to run once
 * per drawn frame for the ages to mean anything.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>

#include <cstring>

namespace engine::render {

TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
    // Entry does not free its texture itself, so this must come before the map is emptied.
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
}

std::string TextCache::Key(const std::string& text, const TextStyle& s) {
    // Binary header of the style, then the text: cheap and unambiguous.
    struct Packed {
        // With four-byte int and float the fields leave no padding, so equal styles give equal
        // bytes.
        int size;
        float r, g, b, a;
        int align;
        int wrap;
        int wrapWidth;
        int rich;
        float lineSpacing;
        int fitWidth;
        int fitHeight;
    } p{s.size,         s.color.r,
        s.color.g,      s.color.b,
        s.color.a,      static_cast<int>(s.align),
        s.wrap ? 1 : 0, s.wrap ? s.wrapWidth : 0,
        s.rich ? 1 : 0, s.lineSpacing,
        s.fitWidth,     s.fitHeight};
    std::string key(sizeof p, '\0');
    std::memcpy(key.data(), &p, sizeof p);
    key += text;
    return key;
}

const TextCache::Entry& TextCache::Get(const std::string& text, const TextStyle& style) {
    std::string key = Key(text, style);
    auto it = entries_.find(key);
    // A failed or empty rasterisation is stored too, with a null texture, so it is not tried again
    // each frame.
    if (it == entries_.end()) {
        Entry e;
        if (SDL_Surface* surface = TextRasterizer::Rasterize(text, style)) {
            e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            if (e.texture) {
                SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
                // Rasterised at the target's size: copied one texel a pixel.
                SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeNearest);
            }
            e.width = surface->w;
            e.height = surface->h;
            SDL_FreeSurface(surface);
        }
        it = entries_.emplace(std::move(key), e).first;
    }
    it->second.lastFrame = frame_;
    return it->second;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 10 survives frame 310 (300 is not more than 300) and goes in
        // frame 311.
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::render
