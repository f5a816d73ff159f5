// The MP3 length reader on any bytes: it ends, says a length that is a
// number of seconds, and the sound gate refuses every MP3 it finds too long.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/audio/AudioHeader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const auto seconds = engine::ReadMp3Seconds(data, size);
    if (!seconds) return 0;
    if (!std::isfinite(*seconds) || *seconds <= 0) __builtin_trap();
    if (*seconds > engine::kMaxAudioSeconds && engine::CheckAudio(data, size, "a.mp3").format) __builtin_trap();
    return 0;
}
