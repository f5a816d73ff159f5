#pragma once
#include <cstddef>
#include <optional>

namespace engine {

// The length in seconds an encoded sound declares, read without decoding:
// Ogg Vorbis (sample rate of the identification header, samples from the
// last page's granule position) and WAV (PCM or float: the fmt and data
// chunks). None for any other format or a header that does not read
// cleanly; such files are decoded at once instead.
std::optional<double> ReadAudioSeconds(const void* data, std::size_t size);

}  // namespace engine
