/*
 * Converts sprites to PNG bytes in memory and back. Encoding goes through a custom SDL stream
 * whose callbacks append to a vector, so no temporary file is needed; decoding is left to the
 * engine's loader.
 */
#include "game/data/JsonHelper.h"

#include <SDL.h>
#include <SDL_image.h>

namespace {

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<unsigned char>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1)->size());
    };
    // The stream can only append: seek ignores its arguments and reports the end, which is also
    // the current position.
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        auto* v = static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1);
        const auto* p = static_cast<const unsigned char*>(ptr);
        v->insert(v->end(), p, p + size * num);
        // SDL expects the number of objects written, not bytes, and a smaller number would mean
        // failure.
        return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

std::optional<std::vector<unsigned char>> JsonHelper::SpriteToBytes(const engine::Sprite& sprite) {
    if (!sprite || !sprite->surface) return std::nullopt;
    std::vector<unsigned char> bytes;
    // The stream keeps a pointer to bytes, so the vector has to outlive it.
    SDL_RWops* rw = VectorWriter(bytes);
    // The final 1 makes SDL_image close the stream, which runs the close callback and frees it;
    // freeing it here as well would be a double free.
    if (!rw || IMG_SavePNG_RW(sprite->surface, rw, 1) != 0) {
        engine::Log::Error(std::string("Failed to encode sprite as PNG: ") + SDL_GetError());
        return std::nullopt;
    }
    return bytes;
}

engine::Sprite JsonHelper::BytesToSprite(const std::optional<std::vector<unsigned char>>& bytes, float, float, float) {
    if (!bytes) return nullptr;
    return engine::LoadSpriteFromBytes(bytes->data(), bytes->size(), "bytes");
}
