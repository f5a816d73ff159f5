#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/picture/Sprite.h"
#include "engine/render/Geometry.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

// The drawing primitives of one SDL renderer, in target pixels: sprites
// (plain, tinted, filled), labels through the text cache, flat shapes for the
// charts, and a clip stack for scroll lists. Textures of sprites and labels
// are made on first use and kept while their sprite lives.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    TextCache& texts() { return texts_; }

    // A sprite (or, with none, a flat rect) tinted by `color` over `rect`.
    void DrawSprite(const Sprite& sprite, const RectF& rect, const Color& color);
    // The part of a sprite that a filled image shows.
    void DrawFilled(const Sprite& sprite, const RectF& rect, const Color& color, FillKind kind, float amount,
                    int origin, bool clockwise);
    void FillRect(const RectF& rect, const Color& color);
    void FillTriangles(const std::vector<Vertex2>& triangles, const Color& color);
    void FillPolygon(const std::vector<std::pair<float, float>>& points, const Color& color);  // convex
    // At least kThinnestLinePixels window pixels wide, whatever the scale.
    void DrawLine(float x0, float y0, float x1, float y1, const Color& color, float width = 2);
    static constexpr float kThinnestLinePixels = 1.5f;
    // A label inside `rect`: lines aligned by style.align (wrapping at the
    // rect's width when style.wrap).
    void DrawText(const std::string& text, TextStyle style, const RectF& rect);
    // The box drawn where a label has no font.
    void DrawMissingText(const RectF& rect);

    // Clip to rect (intersected with the clip already in force).
    void PushClip(const RectF& rect);
    void PopClip();

    // End of a frame: drops textures of sprites that are gone and stale labels.
    void EndFrame();

    // While fingerprinting, the primitives fold what they would draw into a
    // hash and draw nothing: two frames with one fingerprint are the same
    // picture. The sprites seen stay held until the next pass, so a new
    // sprite cannot take the address of one the last picture showed.
    void BeginFingerprint();
    uint64_t EndFingerprint();
    bool fingerprinting() const { return fingerprinting_; }
    // A widget whose look changes with time alone (a caret blink) tells when;
    // the earliest instant noted in the last pass.
    void ChangesAt(int64_t ms);
    std::optional<int64_t> nextChangeMs() const { return nextChange_; }

    // Target pixels per reference pixel (labels are rasterised at that size).
    float OutputScale() const;

private:
    SDL_Texture* TextureOf(const Sprite& sprite);
    // The sprite scaled once to w x h, so drawing it is a 1:1 copy (the
    // software renderer's scaled blend is many times slower).
    SDL_Texture* ScaledTextureOf(const Sprite& sprite, int w, int h);
    void Geometry(SDL_Texture* texture, const std::vector<Vertex2>& tris, const Color& color);
    void Mix(const void* data, std::size_t size);
    template <class T>
    void Mix(const T& value) {
        Mix(&value, sizeof value);
    }
    void MixRect(const RectF& r) { Mix(r.x), Mix(r.y), Mix(r.w), Mix(r.h); }
    void MixColor(const Color& c) { Mix(c.r), Mix(c.g), Mix(c.b), Mix(c.a); }
    void MixSprite(const Sprite& sprite);

    struct SpriteTexture {
        std::weak_ptr<const SpriteData> sprite;
        SDL_Texture* texture = nullptr;
    };
    SDL_Renderer* renderer_;
    TextCache texts_;
    std::unordered_map<const SpriteData*, SpriteTexture> sprites_;
    struct ScaledKey {
        const SpriteData* sprite;
        int w, h;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledHash {
        std::size_t operator()(const ScaledKey& k) const {
            return std::hash<const void*>()(k.sprite) ^ (static_cast<std::size_t>(k.w) * 73856093u) ^
                   (static_cast<std::size_t>(k.h) * 19349663u);
        }
    };
    struct ScaledTexture {
        std::weak_ptr<const SpriteData> sprite;
        SDL_Texture* texture = nullptr;
        uint64_t lastFrame = 0;
    };
    std::unordered_map<ScaledKey, ScaledTexture, ScaledHash> scaled_;
    uint64_t frame_ = 0;
    std::vector<RectF> clips_;
    bool fingerprinting_ = false;
    uint64_t hash_ = 0;
    std::vector<Sprite> seen_, held_;
    std::optional<int64_t> nextChange_, pendingChange_;
};

}  // namespace engine::render
