#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ImageFormat { Png, Jpeg };

struct ImageSize {
    int width = 0;
    int height = 0;
};

struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    ImageSize size;
};

// The largest picture the game decodes: no side past 8192 pixels and no more
// than 64 MB of RGBA pixels. Nothing it ships comes near; a file declaring
// more is a broken or hostile one.
inline constexpr int kMaxImageSide = 8192;
inline constexpr std::int64_t kMaxImagePixelBytes = std::int64_t{64} << 20;
// A progressive JPEG is decoded over again for each of its scans (a few to a
// dozen in real ones): at most this many, and at most this many pixels in
// all the scans together (128 scans of 2048x2048, 32 of 4096x4096).
inline constexpr int kMaxJpegScans = 128;
inline constexpr std::int64_t kMaxJpegScanPixels = std::int64_t{1} << 29;

// The format and pixel size an encoded PNG (signature + IHDR) or JPEG (first
// frame header) declares, read without decoding. None for any other format
// or a header that does not read cleanly.
std::optional<ImageHeader> ReadImageHeader(const void* data, std::size_t size);

// The gate in front of the image decoder. `fileName` is the name the bytes
// came under: its extension (.png, .jpg, .jpeg, any letter case) says the one
// format they may hold; a name without an extension allows either. A JPEG
// past the scan limits is refused too. The header when the picture may be
// decoded, else why not.
struct ImageCheck {
    std::optional<ImageHeader> header;
    std::string refusal;
};
ImageCheck CheckImage(const void* data, std::size_t size, std::string_view fileName);

}  // namespace engine
