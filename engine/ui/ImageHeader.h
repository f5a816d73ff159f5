#pragma once
#include <cstddef>
#include <optional>

namespace engine {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The pixel size an encoded PNG (signature + IHDR) or JPEG (first frame
// header) declares, read without decoding. None for any other format or a
// header that does not read cleanly; such files are decoded at once instead.
std::optional<ImageSize> ReadImageSize(const void* data, std::size_t size);

}  // namespace engine
