#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AudioFormat { Ogg, Wav, Mp3 };

// The longest sound the game decodes, and the largest WAV sample chunk it
// takes: a song is a few minutes long, and the mixer holds every sound
// decoded in memory (some 10 MB a minute).
inline constexpr double kMaxAudioSeconds = 20 * 60;
inline constexpr std::uint64_t kMaxWavDataBytes = std::uint64_t{256} << 20;

// What one second of sound takes once decoded at the mixer's format (44.1
// kHz, 16-bit stereo): a length bound is a bound on decoded bytes.
inline constexpr std::uint64_t kDecodedAudioBytesPerSecond = 44100 * 2 * 2;

// The length in seconds an encoded sound declares, read without decoding:
// Ogg Vorbis (sample rate of the identification header, samples from the
// last page's granule position), WAV (PCM or float: the fmt and data
// chunks) and MP3 (ReadMp3Seconds). None for any other format or a header
// that does not read cleanly.
std::optional<double> ReadAudioSeconds(const void* data, std::size_t size);

// The longest an MP3 can play: the frames a decoder could find in it, walked
// from header to header (ID3v2 tags skipped, bytes that are no frame searched
// through as decoders do), or the frame count its Xing/Info or VBRI header
// declares when that is more. None when no frame is found.
std::optional<double> ReadMp3Seconds(const void* data, std::size_t size);

// The gate in front of the mixer's decoder. The bytes must start like an
// OGG, WAV or MP3 file, in the format the extension of `fileName` says
// (.ogg, .wav, .mp3, any letter case; a name without one allows any of the
// three). A WAV must hold its chunks whole (a data chunk that claims more
// than the file or kMaxWavDataBytes is refused), and no sound may declare
// more than kMaxAudioSeconds. The format when the bytes may be decoded,
// else why not.
struct AudioCheck {
    std::optional<AudioFormat> format;
    std::string refusal;
};
AudioCheck CheckAudio(const void* data, std::size_t size, std::string_view fileName);

}  // namespace engine
