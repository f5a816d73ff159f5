#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/TextRasterizer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

// Textures of drawn labels for one renderer, keyed by text and style, so an
// unchanged label is rasterised once and then only copied. Entries not used
// for a while are dropped at the end of a frame.
class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null for an empty text or no font
        int width = 0;
        int height = 0;
        uint64_t lastFrame = 0;
    };

    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const Entry& Get(const std::string& text, const TextStyle& style);
    // Ends a frame: drops entries unused for kKeepFrames frames.
    void EndFrame();
    std::size_t Size() const { return entries_.size(); }
    void Clear();

    static constexpr uint64_t kKeepFrames = 300;

private:
    static std::string Key(const std::string& text, const TextStyle& style);
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace engine::render
