#include "engine/picture/ImageHeader.h"

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "engine/core/AsciiCase.h"

namespace engine {

namespace {

uint32_t Be32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}
uint32_t Be16(const unsigned char* p) { return uint32_t{p[0]} << 8 | uint32_t{p[1]}; }

std::optional<ImageHeader> Sized(ImageFormat format, uint32_t w, uint32_t h) {
    // PNG allows up to 2^31-1; anything of zero size is not a picture.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return ImageHeader{format, ImageSize{static_cast<int>(w), static_cast<int>(h)}};
}

std::optional<ImageHeader> PngHeader(const unsigned char* b, std::size_t n) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < 33 || std::memcmp(b, kSignature, 8) != 0) return std::nullopt;
    // IHDR must come first and is always 13 bytes long.
    if (Be32(b + 8) != 13 || std::memcmp(b + 12, "IHDR", 4) != 0) return std::nullopt;
    return Sized(ImageFormat::Png, Be32(b + 16), Be32(b + 20));
}

bool IsFrameHeader(unsigned char marker) {
    // SOF0..SOF15, except DHT (C4), JPG (C8) and DAC (CC) which share the range.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<ImageHeader> JpegHeader(const unsigned char* b, std::size_t n) {
    if (n < 4 || b[0] != 0xff || b[1] != 0xd8) return std::nullopt;
    std::size_t i = 2;
    while (i + 1 < n) {
        if (b[i] != 0xff) return std::nullopt;      // segments follow each other without gaps
        while (i + 1 < n && b[i + 1] == 0xff) ++i;  // fill bytes
        if (i + 1 >= n) break;
        const unsigned char marker = b[i + 1];
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {  // no length of their own
            i += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda || i + 4 > n) return std::nullopt;  // image data before a frame
        const std::size_t length = Be16(b + i + 2);
        if (length < 2) return std::nullopt;
        if (IsFrameHeader(marker)) {
            if (length < 7 || i + 9 > n) return std::nullopt;
            return Sized(ImageFormat::Jpeg, Be16(b + i + 7),
                         Be16(b + i + 5));  // height 0 (set later by DNL) is refused
        }
        i += 2 + length;
    }
    return std::nullopt;
}

// The scans a JPEG holds: its segments walked by their lengths, and the
// entropy-coded data after each scan searched for the next marker (a 0xff
// there is followed by 0 or a restart marker unless a marker begins).
std::size_t JpegScans(const unsigned char* b, std::size_t n) {
    std::size_t scans = 0;
    std::size_t i = 2;
    while (i + 1 < n) {
        if (b[i] != 0xff) {
            ++i;  // entropy-coded data
            continue;
        }
        const unsigned char marker = b[i + 1];
        if (marker == 0xff) {
            ++i;  // fill byte
            continue;
        }
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            i += 2;  // stuffed byte, or a marker without a length
            continue;
        }
        if (marker == 0xd9) break;  // end of image
        if (i + 4 > n) break;
        if (marker == 0xda) ++scans;
        i += 2 + Be16(b + i + 2);
    }
    return scans;
}

const char* FormatName(ImageFormat f) { return f == ImageFormat::Png ? "PNG" : "JPEG"; }

// What the file name's extension says; `known` is false for an extension
// that names some other format.
struct NamedFormat {
    bool known = true;
    std::optional<ImageFormat> format;  // none: the name does not say
};

NamedFormat FormatOfName(std::string_view fileName) {
    const std::string ext = AsciiCase::Extension(fileName);
    if (ext.empty()) return {};
    if (ext == ".png") return {true, ImageFormat::Png};
    if (ext == ".jpg" || ext == ".jpeg") return {true, ImageFormat::Jpeg};
    return {false, std::nullopt};
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(const void* data, std::size_t size) {
    if (!data) return std::nullopt;
    const auto* b = static_cast<const unsigned char*>(data);
    if (auto png = PngHeader(b, size)) return png;
    return JpegHeader(b, size);
}

ImageCheck CheckImage(const void* data, std::size_t size, std::string_view fileName) {
    const NamedFormat named = FormatOfName(fileName);
    if (!named.known) return {std::nullopt, "its name says neither PNG nor JPEG"};
    auto header = ReadImageHeader(data, size);
    if (!header) return {std::nullopt, "not a PNG or JPEG picture"};
    if (named.format && *named.format != header->format)
        return {std::nullopt,
                std::string("a ") + FormatName(header->format) + " picture named as " + FormatName(*named.format)};
    const auto [w, h] = header->size;
    if (w > kMaxImageSide || h > kMaxImageSide || std::int64_t{w} * h * 4 > kMaxImagePixelBytes)
        return {std::nullopt,
                "declares " + std::to_string(w) + "x" + std::to_string(h) + " pixels, more than the game draws"};
    if (header->format == ImageFormat::Jpeg) {
        // A progressive JPEG's decoder passes over every pixel once a scan.
        const std::size_t scans = JpegScans(static_cast<const unsigned char*>(data), size);
        if (scans > static_cast<std::size_t>(kMaxJpegScans) ||
            static_cast<std::int64_t>(scans) * w * h > kMaxJpegScanPixels)
            return {std::nullopt, "a JPEG of " + std::to_string(scans) + " scans over " + std::to_string(w) + "x" +
                                      std::to_string(h) + " pixels, more work than the game decodes"};
    }
    return {header, {}};
}

}  // namespace engine
