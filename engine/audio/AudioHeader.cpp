#include "engine/audio/AudioHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "engine/core/AsciiCase.h"

namespace engine {

namespace {

uint64_t Le(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = v << 8 | p[k];
    return v;
}

constexpr std::size_t kOggPageHeader = 27;  // up to the segment count

bool IsOgg(const unsigned char* b, std::size_t n) { return n >= 4 && std::memcmp(b, "OggS", 4) == 0; }
bool IsWav(const unsigned char* b, std::size_t n) {
    return n >= 12 && std::memcmp(b, "RIFF", 4) == 0 && std::memcmp(b + 8, "WAVE", 4) == 0;
}
// An ID3v2 tag, or the sync word of an MPEG audio layer III frame.
bool IsMp3(const unsigned char* b, std::size_t n) {
    return n >= 3 && (std::memcmp(b, "ID3", 3) == 0 || (b[0] == 0xff && (b[1] & 0xe6) == 0xe2));
}

// One MPEG audio frame header (layers I-III, MPEG 1, 2 and 2.5).
struct MpegFrame {
    std::size_t bytes = 0;  // 0: free format, the length is not in the header
    unsigned samples = 0;
    unsigned rate = 0;
};

std::optional<MpegFrame> ReadMpegFrame(const unsigned char* h) {
    if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0) return std::nullopt;
    const unsigned version = (h[1] >> 3) & 3;      // 0: 2.5, 2: 2, 3: 1
    const unsigned layer = 4 - ((h[1] >> 1) & 3);  // 4: reserved
    const unsigned bitrateIndex = h[2] >> 4;
    const unsigned rateIndex = (h[2] >> 2) & 3;
    if (version == 1 || layer == 4 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;
    static constexpr unsigned kRates[3] = {44100, 48000, 32000};
    static constexpr unsigned short kKbps[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    const bool mpeg1 = version == 3;
    MpegFrame f;
    f.rate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    f.samples = layer == 1 ? 384 : (layer == 3 && !mpeg1) ? 576 : 1152;
    const unsigned padding = (h[2] >> 1) & 1;
    const uint64_t bps = uint64_t{kKbps[mpeg1 ? 0 : 1][layer - 1][bitrateIndex]} * 1000;
    if (bps != 0) f.bytes = layer == 1 ? (12 * bps / f.rate + padding) * 4 : f.samples / 8 * bps / f.rate + padding;
    return f;
}

// The frame count a Xing/Info or VBRI header in the first frame declares.
std::optional<uint64_t> DeclaredMpegFrames(const unsigned char* b, std::size_t n) {
    const auto be32 = [](const unsigned char* p) {
        return uint64_t{p[0]} << 24 | uint64_t{p[1]} << 16 | uint64_t{p[2]} << 8 | p[3];
    };
    for (std::size_t at = 4; at + 12 <= n && at <= 40; ++at) {  // after the side information
        if ((std::memcmp(b + at, "Xing", 4) == 0 || std::memcmp(b + at, "Info", 4) == 0) && (b[at + 7] & 1))
            return be32(b + at + 8);
    }
    if (n >= 36 + 18 && std::memcmp(b + 36, "VBRI", 4) == 0) return be32(b + 36 + 14);
    return std::nullopt;
}

std::optional<double> OggVorbisSeconds(const unsigned char* b, std::size_t n) {
    if (n < kOggPageHeader || !IsOgg(b, n) || b[4] != 0 || !(b[5] & 0x02)) return std::nullopt;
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

// What the chunks of a WAV file say, walked up to the sample data.
struct WavChunks {
    std::string fault;   // why the chunks cannot be trusted; empty when they can
    bool plain = false;  // PCM or float samples, one frame a block
    uint64_t rate = 0, blockAlign = 0;
    uint64_t dataBytes = 0;  // 0: no data chunk
};

WavChunks ReadWavChunks(const unsigned char* b, std::size_t n) {
    WavChunks w;
    for (std::size_t at = 12; at + 8 <= n;) {
        const uint64_t length = Le(b + at + 4, 4);
        const unsigned char* body = b + at + 8;
        const std::size_t left = n - (at + 8);
        const bool data = std::memcmp(b + at, "data", 4) == 0;
        if (length > left) {
            w.fault = std::string(data ? "data chunk" : "chunk") + " claims " + std::to_string(length) +
                      " bytes, more than the file holds";
            return w;
        }
        if (std::memcmp(b + at, "fmt ", 4) == 0 && length >= 16) {
            const uint64_t format = Le(body, 2);
            // Plain samples only: in compressed formats a block holds many frames.
            w.plain = (format == 1 || format == 3 || format == 6 || format == 7 ||
                       (format == 0xfffe && length >= 26 && (Le(body + 24, 2) == 1 || Le(body + 24, 2) == 3))) &&
                      Le(body + 2, 2) != 0;
            w.rate = Le(body + 4, 4);
            w.blockAlign = Le(body + 12, 2);
        } else if (data) {
            if (length > kMaxWavDataBytes)
                w.fault = "data chunk claims " + std::to_string(length) + " bytes, more than a sound may take";
            w.dataBytes = length;
            return w;  // samples before their format are the decoder's to refuse
        }
        at += 8 + length + (length & 1);  // chunks are padded to even sizes
    }
    return w;
}

std::optional<double> WavSeconds(const unsigned char* b, std::size_t n) {
    if (!IsWav(b, n)) return std::nullopt;
    const WavChunks w = ReadWavChunks(b, n);
    if (!w.fault.empty() || !w.plain || w.rate == 0 || w.blockAlign == 0) return std::nullopt;
    const uint64_t frames = w.dataBytes / w.blockAlign;
    if (frames == 0) return std::nullopt;
    return static_cast<double>(frames) / static_cast<double>(w.rate);
}

const char* FormatName(AudioFormat f) {
    switch (f) {
        case AudioFormat::Ogg: return "OGG";
        case AudioFormat::Wav: return "WAV";
        case AudioFormat::Mp3: return "MP3";
    }
    return "?";
}

}  // namespace

std::optional<double> ReadMp3Seconds(const void* data, std::size_t size) {
    if (!data) return std::nullopt;
    const auto* b = static_cast<const unsigned char*>(data);
    if (!IsMp3(b, size)) return std::nullopt;
    std::size_t at = 0;
    // ID3v2 tags (a footer adds ten bytes); one that claims more than the file is walked over.
    while (at + 10 <= size && std::memcmp(b + at, "ID3", 3) == 0) {
        const std::size_t tag = 10 +
                                (std::size_t{b[at + 6] & 0x7fu} << 21 | std::size_t{b[at + 7] & 0x7fu} << 14 |
                                 std::size_t{b[at + 8] & 0x7fu} << 7 | std::size_t{b[at + 9] & 0x7fu}) +
                                ((b[at + 5] & 0x10) ? 10 : 0);
        if (tag > size - at) break;
        at += tag;
    }
    // Every frame a decoder could find: frame after frame, and byte by byte
    // over what is not a frame, as decoders search for the next one. The
    // longest the samples can play, and the declared count of a VBR header
    // when that says more.
    double seconds = 0, declaredSeconds = 0;
    uint64_t frames = 0;
    bool first = true;
    for (; at + 4 <= size;) {
        const auto frame = ReadMpegFrame(b + at);
        if (!frame) {
            ++at;
            continue;
        }
        const std::size_t length = frame->bytes == 0 ? 4 : frame->bytes;  // free format: counted at every header
        if (first) {
            first = false;
            if (auto declared = DeclaredMpegFrames(b + at, std::min(length, size - at))) {
                declaredSeconds = static_cast<double>(*declared) * frame->samples / frame->rate;
                at += length;  // the header frame holds no sound
                continue;
            }
        }
        ++frames;
        seconds += static_cast<double>(frame->samples) / frame->rate;
        at += length;
    }
    if (frames == 0) return std::nullopt;
    return std::max(seconds, declaredSeconds);
}

std::optional<double> ReadAudioSeconds(const void* data, std::size_t size) {
    if (!data) return std::nullopt;
    const auto* b = static_cast<const unsigned char*>(data);
    if (auto ogg = OggVorbisSeconds(b, size)) return ogg;
    if (auto wav = WavSeconds(b, size)) return wav;
    return ReadMp3Seconds(data, size);
}

AudioCheck CheckAudio(const void* data, std::size_t size, std::string_view fileName) {
    const std::string ext = AsciiCase::Extension(fileName);
    std::optional<AudioFormat> named;
    if (ext == ".ogg") named = AudioFormat::Ogg;
    else if (ext == ".wav") named = AudioFormat::Wav;
    else if (ext == ".mp3") named = AudioFormat::Mp3;
    else if (!ext.empty()) return {std::nullopt, "its name says neither OGG, WAV nor MP3"};

    const auto* b = static_cast<const unsigned char*>(data);
    std::optional<AudioFormat> format;
    if (!b) format = std::nullopt;
    else if (IsOgg(b, size)) format = AudioFormat::Ogg;
    else if (IsWav(b, size)) format = AudioFormat::Wav;
    else if (IsMp3(b, size)) format = AudioFormat::Mp3;
    if (!format) return {std::nullopt, "not an OGG, WAV or MP3 sound"};
    if (named && *named != *format)
        return {std::nullopt, std::string(*format == AudioFormat::Wav ? "a " : "an ") + FormatName(*format) +
                                  " sound named as " + FormatName(*named)};
    if (*format == AudioFormat::Wav) {
        const WavChunks w = ReadWavChunks(b, size);
        if (!w.fault.empty()) return {std::nullopt, "a WAV whose " + w.fault};
    }
    if (auto seconds = ReadAudioSeconds(data, size); seconds && *seconds > kMaxAudioSeconds) {
        // A granule position may claim up to 2^64 samples: more than a long long of seconds.
        const double shown = std::min(*seconds, 1e15);
        return {std::nullopt,
                "declares " + std::to_string(static_cast<long long>(shown)) + " seconds, longer than the game plays"};
    }
    return {format, {}};
}

}  // namespace engine
