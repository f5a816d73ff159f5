#pragma once
#include <filesystem>

namespace engine {
class Node;
}

namespace engine::render {

// Draws the tree offscreen (software renderer, no window) and writes it as PNG
// through a temporary file, 1080 x 1920 unless told otherwise. False, logged,
// when it could not.
bool SaveScreenshot(Node& root, const std::filesystem::path& png, int width = 1080, int height = 1920);
// The same, under the name the test driver calls.
inline bool Screenshot(Node& root, const std::filesystem::path& png, int width = 1080, int height = 1920) {
    return SaveScreenshot(root, png, width, height);
}

}  // namespace engine::render
