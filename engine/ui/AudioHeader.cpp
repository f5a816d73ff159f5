#include "engine/ui/AudioHeader.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

uint64_t Le(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = v << 8 | p[k];
    return v;
}

constexpr std::size_t kOggPageHeader = 27;  // up to the segment count

std::optional<double> OggVorbisSeconds(const unsigned char* b, std::size_t n) {
    if (n < kOggPageHeader || std::memcmp(b, "OggS", 4) != 0 || b[4] != 0 || !(b[5] & 0x02)) return std::nullopt;
    const uint64_t serial = Le(b + 14, 4);
    const std::size_t packet = kOggPageHeader + b[26];
    // \x01 "vorbis", version (0), channels, sample rate
    if (packet + 16 > n || std::memcmp(b + packet, "\x01vorbis", 7) != 0 || Le(b + packet + 7, 4) != 0 ||
        b[packet + 11] == 0)
        return std::nullopt;
    const uint64_t rate = Le(b + packet + 12, 4);
    if (rate == 0) return std::nullopt;
    // The last page of our stream that ends a packet tells how many samples there are.
    for (std::size_t at = n - kOggPageHeader + 1; at-- > packet;) {
        if (b[at] != 'O' || std::memcmp(b + at, "OggS", 4) != 0 || b[at + 4] != 0) continue;
        if (Le(b + at + 14, 4) != serial) continue;
        const uint64_t granule = Le(b + at + 6, 8);
        if (granule == UINT64_MAX) continue;  // no packet ends on this page
        if (granule == 0) return std::nullopt;
        return static_cast<double>(granule) / static_cast<double>(rate);
    }
    return std::nullopt;
}

std::optional<double> WavSeconds(const unsigned char* b, std::size_t n) {
    if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return std::nullopt;
    uint64_t rate = 0, blockAlign = 0;
    for (std::size_t at = 12; at + 8 <= n;) {
        const uint64_t length = Le(b + at + 4, 4);
        const unsigned char* body = b + at + 8;
        const std::size_t left = n - (at + 8);
        if (std::memcmp(b + at, "fmt ", 4) == 0) {
            if (length < 16 || left < 16) return std::nullopt;
            const uint64_t format = Le(body, 2);
            // Plain samples only: in compressed formats a block holds many frames.
            const bool plain = format == 1 || format == 3 || format == 6 || format == 7 ||
                               (format == 0xfffe && length >= 26 && left >= 26 &&
                                (Le(body + 24, 2) == 1 || Le(body + 24, 2) == 3));
            if (!plain || Le(body + 2, 2) == 0) return std::nullopt;
            rate = Le(body + 4, 4);
            blockAlign = Le(body + 12, 2);
            if (rate == 0 || blockAlign == 0) return std::nullopt;
        } else if (std::memcmp(b + at, "data", 4) == 0) {
            if (rate == 0) return std::nullopt;  // samples before their format
            // A writer that never came back to fill the size in leaves it too big.
            const uint64_t bytes = length < left ? length : left;
            const uint64_t frames = bytes / blockAlign;
            if (frames == 0) return std::nullopt;
            return static_cast<double>(frames) / static_cast<double>(rate);
        }
        if (length > left) return std::nullopt;
        at += 8 + length + (length & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> ReadAudioSeconds(const void* data, std::size_t size) {
    if (!data) return std::nullopt;
    const auto* b = static_cast<const unsigned char*>(data);
    if (auto ogg = OggVorbisSeconds(b, size)) return ogg;
    return WavSeconds(b, size);
}

}  // namespace engine
