// The sound gate and what it lets through, over one input: the length is
// read from the header, the gate is asked under every kind of name, and a
// sound it lets through is decoded by the mixer as on first play.
#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHeader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    static const bool device = engine::AudioDevice::Ensure();
    (void)engine::ReadAudioSeconds(data, size);
    for (std::string_view name : {"a.ogg", "a.wav", "a.mp3", "a.flac", "Music packs/a/a"})
        (void)engine::CheckAudio(data, size, name);
    if (device) {
        auto clip = engine::AudioClip::LoadFromBytes(data, size, "Music packs/Fuzz/song");
        if (clip) (void)clip->chunk();
    }
    return 0;
}
