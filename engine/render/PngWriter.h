#pragma once
#include <filesystem>

struct SDL_Surface;

namespace engine::render {

// Writes a surface as PNG, through a temporary file renamed over the target so
// a failed write never leaves half an image. False (and a logged error) on failure.
bool WritePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace engine::render
