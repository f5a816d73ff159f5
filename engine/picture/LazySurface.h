#pragma once
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// The pixels of a sprite (a 32-bit RGBA SDL surface it owns). Either given
// decoded, or kept as the encoded file and decoded the first time anything
// asks for them, from any thread, exactly once; the encoded bytes go then.
// A body that will not decode is logged once and reads as the placeholder's
// pixels, so a broken picture draws as the check and never as a crash.
// Reads like the plain surface pointer it replaces: `s->surface->w`,
// `SDL_BlitSurface(s->surface, ...)`, `if (!s->surface)`.
class LazySurface {
public:
    LazySurface() = default;
    ~LazySurface();
    LazySurface(const LazySurface&) = delete;
    LazySurface& operator=(const LazySurface&) = delete;

    // Takes a decoded surface (owned from now on).
    LazySurface& operator=(SDL_Surface* decoded);
    // Keeps the encoded file to decode on first use; `name` is for the log.
    void Defer(std::vector<unsigned char> encoded, std::string name);

    SDL_Surface* get() const;
    operator SDL_Surface*() const { return get(); }
    SDL_Surface* operator->() const { return get(); }

    // Decodes a PNG or JPEG to RGBA32 now; null (reason in IMG_GetError) when it
    // will not decode or CheckImage refuses it.
    static SDL_Surface* Decode(const void* data, std::size_t size);

private:
    void DecodeOnce() const;

    mutable std::once_flag once_;
    mutable SDL_Surface* surface_ = nullptr;   // owned
    mutable SDL_Surface* fallback_ = nullptr;  // the placeholder's, not ours
    mutable std::vector<unsigned char> encoded_;
    std::string name_;
};

}  // namespace engine
