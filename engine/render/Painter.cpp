/*
 * Draws rects, sprites, shapes and text through an SDL renderer, and can take the same calls as a
 * dry run that only hashes them. Between BeginFingerprint and EndFingerprint the drawing calls mix
 * their arguments into hash_ and return without drawing, so a caller can compare two frames before
 * paying for a real one. Real drawing takes sprite textures from two caches, one at the sprite's
 * own size and one of stretched copies. EndFrame belongs after each drawn frame, as it advances
 * the frame count by which stretched copies age.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontCache.h"

namespace engine::render {

namespace {

SDL_Color ToSdl(const Color& c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }

SDL_Rect Round(const RectF& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), texts_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// SDL_DestroyRenderer frees the renderer's textures as well, so a Painter has to go before its
// renderer does.
Painter::~Painter() {
    for (auto& [key, st] : sprites_)
        if (st.texture) SDL_DestroyTexture(st.texture);
    for (auto& [key, st] : scaled_)
        if (st.texture) SDL_DestroyTexture(st.texture);
}

namespace {
constexpr uint64_t kKeepScaledFrames = 120;
// Scaled copies only pay off for sizes a screen really shows.
constexpr int kMaxScaledSide = 4096;
}  // namespace

// Returns a copy stretched ahead of time to w x h, so that repeated draws at that size need no
// filtering. The sprite's own size, sides above 4096 and failed copies fall back to TextureOf. The
// caller owns nothing: the texture stays with the cache.
SDL_Texture* Painter::ScaledTextureOf(const Sprite& sprite, int w, int h) {
    if (!sprite || !sprite->surface || w <= 0 || h <= 0) return nullptr;
    if ((w == sprite->width && h == sprite->height) || w > kMaxScaledSide || h > kMaxScaledSide)
        return TextureOf(sprite);
    ScaledKey key{sprite.get(), w, h};
    auto it = scaled_.find(key);
    if (it != scaled_.end()) {
        // A key holds only an address, which another sprite may have taken over, so the weak
        // reference has to confirm that it is the same one.
        if (it->second.sprite.lock() == sprite) {
            it->second.lastFrame = frame_;
            return it->second.texture;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        scaled_.erase(it);
    }
    SDL_Texture* t = nullptr;
    if (SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, sprite->surface->format->format)) {
        // A surface the linear stretch refuses goes through the ordinary scaled blit. Blending is
        // switched off for it so that alpha is copied, not mixed with the empty target, and it
        // stays off on the sprite's surface.
        if (SDL_SoftStretchLinear(sprite->surface, nullptr, dst, nullptr) != 0) {
            SDL_SetSurfaceBlendMode(sprite->surface, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(sprite->surface, nullptr, dst, nullptr);
        }
        t = SDL_CreateTextureFromSurface(renderer_, dst);
        SDL_FreeSurface(dst);
    }
    if (!t) return TextureOf(sprite);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The frame number marks the copy as just used, and EndFrame measures its age from there.
    scaled_[key] = {sprite, t, frame_};
    return t;
}

SDL_Texture* Painter::TextureOf(const Sprite& sprite) {
    if (!sprite || !sprite->surface) return nullptr;
    auto it = sprites_.find(sprite.get());
    if (it != sprites_.end()) {
        // Same address but another sprite: the old one died and memory was reused.
        if (it->second.sprite.lock() == sprite) return it->second.texture;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        sprites_.erase(it);
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, sprite->surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // A failed texture is stored as null, so it is not tried again as long as the sprite lives.
    sprites_[sprite.get()] = {sprite, t};
    return t;
}

void Painter::FillRect(const RectF& rect, const Color& color) {
    // An invisible fill leaves before the hash too, so moving it does not count as a change.
    if (color.a <= 0) return;
    if (fingerprinting_) {
        // The letter keeps kinds of calls apart: a fill and a sprite with the same numbers do not
        // hash alike.
        Mix('R'), MixRect(rect), MixColor(color);
        return;
    }
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // An opaque fill needs no blending (several times faster in software).
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_FRect fr{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &fr);
    // Shapes drawn by Geometry without a texture use this mode, so it has to be put back, or
    // translucent ones would come out opaque.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::DrawSprite(const Sprite& sprite, const RectF& rect, const Color& color) {
    if (color.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
    if (fingerprinting_) {
        Mix('S'), MixSprite(sprite), MixRect(rect), MixColor(color);
        return;
    }
    SDL_Rect dst = Round(rect);
    SDL_Texture* t = ScaledTextureOf(sprite, dst.w, dst.h);
    // Without a picture the sprite's area is filled with its tint.
    if (!t) {
        FillRect(rect, color);
        return;
    }
    // The tint stays on the cached texture, which other widgets may share, so it is set before
    // each copy.
    SDL_SetTextureColorMod(t, color.R8(), color.G8(), color.B8());
    SDL_SetTextureAlphaMod(t, color.A8());
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
}

void Painter::Geometry(SDL_Texture* texture, const std::vector<Vertex2>& tris, const Color& color) {
    if (tris.empty() || color.a <= 0) return;
    if (fingerprinting_) {
        // Raw bytes can be hashed because Vertex2 is four floats with no padding between them.
        Mix('G'), Mix(texture), MixColor(color), Mix(tris.data(), tris.size() * sizeof(Vertex2));
        return;
    }
    std::vector<SDL_Vertex> v(tris.size());
    SDL_Color c = ToSdl(color);
    for (std::size_t i = 0; i < tris.size(); ++i) v[i] = {{tris[i].x, tris[i].y}, c, {tris[i].u, tris[i].v}};
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Painter::DrawFilled(const Sprite& sprite, const RectF& rect, const Color& color, FillKind kind, float amount,
                         int origin, bool clockwise) {
    // The arguments determine the triangles, so hashing them saves building the geometry during
    // the dry run.
    if (fingerprinting_) {
        Mix('F'), MixSprite(sprite), MixRect(rect), MixColor(color), Mix(kind), Mix(amount), Mix(origin),
            Mix(clockwise);
        return;
    }
    if (kind != FillKind::Radial360) {
        // Straight fills are a cut of the source rect: a plain copy, no geometry.
        auto tris = render::FillTriangles(rect, kind, amount, origin, clockwise);
        if (tris.empty()) return;
        // Opposite corners of the single quad give the covered part: a rect from 0 to 200, filled
        // by 0.25 from the right, yields 150 to 200.
        float x0 = tris[0].x, y0 = tris[0].y, x1 = tris[2].x, y1 = tris[2].y;
        RectF part{x0, y0, x1 - x0, y1 - y0};
        SDL_Rect full = Round(rect);
        SDL_Texture* t = ScaledTextureOf(sprite, full.w, full.h);
        if (!t) {
            FillRect(part, color);
            return;
        }
        SDL_Rect dst = Round(part);
        int tw = 0, th = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        // Source cut in the texture's own pixels (the scaled copy is 1:1 with the rect).
        float sx = full.w > 0 ? static_cast<float>(tw) / static_cast<float>(full.w) : 1;
        float sy = full.h > 0 ? static_cast<float>(th) / static_cast<float>(full.h) : 1;
        // At least one texel is read each way, so a very thin fill still has a source.
        SDL_Rect src{static_cast<int>(std::lround((dst.x - full.x) * sx)),
                     static_cast<int>(std::lround((dst.y - full.y) * sy)),
                     std::max(1, static_cast<int>(std::lround(dst.w * sx))),
                     std::max(1, static_cast<int>(std::lround(dst.h * sy)))};
        SDL_SetTextureColorMod(t, color.R8(), color.G8(), color.B8());
        SDL_SetTextureAlphaMod(t, color.A8());
        SDL_RenderCopy(renderer_, t, &src, &dst);
        return;
    }
    SDL_Texture* t = TextureOf(sprite);
    if (t) {
        // The colour travels in the vertices here, so a tint left by an earlier copy is set back
        // to neutral.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    Geometry(t, render::FillTriangles(rect, kind, amount, origin, clockwise), color);
}

void Painter::FillTriangles(const std::vector<Vertex2>& triangles, const Color& color) {
    Geometry(nullptr, triangles, color);
}

void Painter::FillPolygon(const std::vector<std::pair<float, float>>& points, const Color& color) {
    if (points.size() < 3) return;
    std::vector<Vertex2> tris;
    // A fan from the first point, n - 2 triangles for n points. It matches the outline for convex
    // shapes, such as the regular ones PolygonPoint describes.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        tris.push_back({points[0].first, points[0].second, 0, 0});
        tris.push_back({points[i].first, points[i].second, 0, 0});
        tris.push_back({points[i + 1].first, points[i + 1].second, 0, 0});
    }
    Geometry(nullptr, tris, color);
}

void Painter::DrawLine(float x0, float y0, float x1, float y1, const Color& color, float width) {
    float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    // A band narrower than a window pixel misses pixel centres along its way
    // and falls apart into dots on a small window: never thinner than that.
    width = std::max(width, kThinnestLinePixels / OutputScale());
    // The line's normal, scaled to half the width: a horizontal line of width 4 gets nx 0 and ny
    // 2, two units to each side.
    float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    Geometry(nullptr,
             {{x0 + nx, y0 + ny, 0, 0},
              {x1 + nx, y1 + ny, 0, 0},
              {x1 - nx, y1 - ny, 0, 0},
              {x0 + nx, y0 + ny, 0, 0},
              {x1 - nx, y1 - ny, 0, 0},
              {x0 - nx, y0 - ny, 0, 0}},
             color);
}

void Painter::DrawMissingText(const RectF& rect) {
    RectF r{rect.x + 2, rect.y + 2, std::max(0.0f, rect.w - 4), std::max(0.0f, rect.h - 4)};
    const Color c{1, 0, 1, 0.6f};
    DrawLine(r.x, r.y, r.x + r.w, r.y, c);
    DrawLine(r.x + r.w, r.y, r.x + r.w, r.y + r.h, c);
    DrawLine(r.x + r.w, r.y + r.h, r.x, r.y + r.h, c);
    DrawLine(r.x, r.y + r.h, r.x, r.y, c);
}

void Painter::DrawText(const std::string& text, TextStyle style, const RectF& rect) {
    if (text.empty() || style.color.a <= 0) return;
    if (fingerprinting_) {
        // Hashed before the style is changed below, so the values are those the caller passed in.
        // The length goes in ahead of the characters to mark where the text ends.
        Mix('T'), MixRect(rect), Mix(style.size), MixColor(style.color), Mix(style.align), Mix(style.wrap),
            Mix(style.rich), Mix(style.lineSpacing), Mix(text.size()), Mix(text.data(), text.size());
        return;
    }
    // Glyphs are rasterised at the size they cover on the target, so a small
    // window shows crisp strokes rather than a shrunk big label.
    const float scale = OutputScale();
    const bool scaled = std::fabs(scale - 1.0f) > 0.001f;
    // Size 40 at scale 0.5 is rasterised at 20, and never below 1.
    if (scaled) style.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.size) * scale)));
    // The small addition keeps a product such as 99.9999 from being cut down to 99.
    const int widthPx = static_cast<int>(std::floor(rect.w * scale + 0.001f));
    const int heightPx = static_cast<int>(std::floor(rect.h * scale + 0.001f));
    style.wrapWidth = style.wrap ? widthPx : 0;
    // What does not fit the rect is cut with an ellipsis (a rect of no size
    // keeps the whole text, as it always did).
    if (rect.w >= 1 && rect.h >= 1) {
        style.fitWidth = widthPx;
        style.fitHeight = heightPx;
    }
    const TextCache::Entry& e = texts_.Get(text, style);
    if (!e.texture) {
        // The frame stands for a missing font only. If a font is there and this text still has no
        // texture, nothing is drawn.
        if (!FontCache::Instance().Available()) DrawMissingText(rect);
        return;
    }
    // Entries are measured in target pixels, and dividing by the scale brings them back to the
    // units of rect for alignment.
    const float w = static_cast<float>(e.width) / scale, h = static_cast<float>(e.height) / scale;
    const int hp = HorizontalPart(style.align), vp = VerticalPart(style.align);
    float x = hp == 0 ? rect.x : hp == 1 ? rect.x + (rect.w - w) / 2 : rect.x + rect.w - w;
    float y = vp == 0 ? rect.y : vp == 1 ? rect.y + (rect.h - h) / 2 : rect.y + rect.h - h;
    if (!scaled) {
        SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), e.width, e.height};
        SDL_RenderCopy(renderer_, e.texture, nullptr, &dst);
        return;
    }
    // One texel a target pixel: start on a whole target pixel (the renderer
    // truncates, hence the quarter pixel of slack).
    SDL_Rect vpRect;
    SDL_RenderGetViewport(renderer_, &vpRect);
    // The viewport is reported in scaled units, so its offset is multiplied to get target pixels.
    const float ox = static_cast<float>(vpRect.x) * scale, oy = static_cast<float>(vpRect.y) * scale;
    // At scale 0.5 and origin 0, 10.3 lands on 5.15, is rounded to 5 and returned as 10.5. The
    // renderer turns that into 5.25 and truncates it to 5, where a value just under 5 would slip
    // to 4.
    auto snap = [&](float v, float origin) { return (std::round(origin + v * scale) - origin + 0.25f) / scale; };
    SDL_FRect dst{snap(x, ox), snap(y, oy), (static_cast<float>(e.width) + 0.25f) / scale,
                  (static_cast<float>(e.height) + 0.25f) / scale};
    SDL_RenderCopyF(renderer_, e.texture, nullptr, &dst);
}

float Painter::OutputScale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const float s = std::min(sx, sy);
    // Callers divide by the result, so a zero or non-finite scale is replaced by 1.
    return s > 0 && std::isfinite(s) ? s : 1.0f;
}

void Painter::Mix(const void* data, std::size_t size) {
    // FNV-1a: quick, and a frame's worth of widgets rarely collides.
    auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
}

void Painter::MixSprite(const Sprite& sprite) {
    const SpriteData* d = sprite.get();
    // Hashed by address, not by pixels: repainting a sprite's surface in place leaves the hash
    // unchanged. A null sprite mixes in its null address, so losing a picture does show.
    Mix(d);
    if (sprite) seen_.push_back(sprite);
}

void Painter::BeginFingerprint() {
    fingerprinting_ = true;
    hash_ = 1469598103934665603ull;
    seen_.clear();
    pendingChange_.reset();
}

uint64_t Painter::EndFingerprint() {
    fingerprinting_ = false;
    // The sprites of this pass replace those of the pass before and stay in held_ until the next
    // one ends.
    held_.swap(seen_);
    seen_.clear();
    // Handed over only when the pass is complete, so until then nextChange_ keeps the result of
    // the last full pass.
    nextChange_ = pendingChange_;
    return hash_;
}

void Painter::ChangesAt(int64_t ms) {
    if (!fingerprinting_) return;
    // The earliest time wins: 500, 200 and 900 leave 200.
    if (!pendingChange_ || ms < *pendingChange_) pendingChange_ = ms;
}

void Painter::PushClip(const RectF& rect) {
    if (fingerprinting_) {
        Mix('C'), MixRect(rect);
        // The clip stack is untouched during a fingerprint, so a push and its pop must fall in the
        // same pass.
        return;
    }
    RectF r = rect;
    if (!clips_.empty()) {
        const RectF& o = clips_.back();
        float x0 = std::max(o.x, r.x), y0 = std::max(o.y, r.y);
        float x1 = std::min(o.x + o.w, r.x + r.w), y1 = std::min(o.y + o.h, r.y + r.h);
        // A nested clip can only shrink: 80 to 150 inside 0 to 100 leaves 80 to 100. Rects that do
        // not meet give size zero, not a negative one.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // The stack keeps the unrounded rect, so rounding does not add up through nested clips.
    clips_.push_back(r);
    SDL_Rect sr = Round(r);
    SDL_RenderSetClipRect(renderer_, &sr);
}

void Painter::PopClip() {
    if (fingerprinting_) {
        Mix('c');
        return;
    }
    if (!clips_.empty()) clips_.pop_back();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_Rect sr = Round(clips_.back());
        SDL_RenderSetClipRect(renderer_, &sr);
    }
}

void Painter::EndFrame() {
    texts_.EndFrame();
    ++frame_;
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // A copy last used in frame 10 goes when frame_ reaches 131. Without the age limit, a
        // sprite whose size is animated would leave a texture behind for each size it passed
        // through.
        if (it->second.sprite.expired() || frame_ - it->second.lastFrame > kKeepScaledFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    // Textures at the sprite's own size have no age limit and go only once the sprite itself is
    // gone.
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (it->second.sprite.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::render
