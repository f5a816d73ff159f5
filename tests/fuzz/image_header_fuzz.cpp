// The picture gate and what it lets through, over one input: the header is
// read under every kind of name, and a picture the gate lets through is
// decoded as the game would on first draw. Whatever the header claims, the
// memory used stays within what the gate allows.
#include <cstdint>
#include <string_view>

#include "engine/picture/ImageHeader.h"
#include "engine/picture/Sprite.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    for (std::string_view name : {"UI/Button.png", "Books/Cover/01.jpg", "Wallpaper/01.bmp", "Home/01"})
        (void)engine::CheckImage(data, size, name);
    if (engine::Sprite s = engine::LoadSpriteFromBytes(data, size, "Fuzz/picture")) {
        SDL_Surface* pixels = s->surface;  // the decode, or the placeholder when the body is broken
        if (!pixels) __builtin_trap();
    }
    return 0;
}
