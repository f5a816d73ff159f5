/*
 * Encodes a surface into a uniquely named sibling file and renames that onto the target once the
 * encode has succeeded, removing it if either step fails.
 */
#include "engine/render/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::render {

bool WritePng(SDL_Surface* surface, const std::filesystem::path& file) {
    if (!surface) {
        Log::Error("Screenshot failed: nothing drawn for " + file.string());
        return false;
    }
    std::error_code ec;
    // The result is not checked here: if the folder is still missing, the save below fails and
    // logs it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // A temp name of this write alone: two processes saving one picture must
    // not rename each other's half-written file away.
    static std::atomic<unsigned> counter{0};
    // The first write of shot.png by process 41 goes to shot.png.41.0.tmp in the same folder.
    std::filesystem::path temp = file;
    temp += '.';
    temp += std::to_string(::getpid());
    temp += '.';
    temp += std::to_string(counter++);
    temp += ".tmp";
    if (IMG_SavePNG(surface, temp.string().c_str()) != 0) {
        Log::Error("Screenshot failed: " + file.string() + " (" + IMG_GetError() + ")");
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // Logged before the cleanup, since remove() reuses ec and would overwrite the reason.
        Log::Error("Screenshot failed: " + file.string() + " (" + ec.message() + ")");
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine::render
