#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The mixer's output groups and their exposed volume parameters, in dB:
// "Music" and "Soundffect". 0 dB is full volume, -80 dB and below silence;
// values above 0 dB are held at full volume (the mixer has no headroom).
// Process-wide: every mixer component and every source speak to the same groups.
class AudioGroups {
public:
    static constexpr std::string_view kMusic = "Music";
    static constexpr std::string_view kSoundEffect = "Soundffect";

    // False (and a logged warning) for a parameter the mixer does not expose.
    static bool SetDb(std::string_view parameter, float dB);
    static std::optional<float> GetDb(std::string_view parameter);
    // Linear gain 0..1 of a group; unknown groups play at full volume.
    static float Gain(std::string_view group);
    static float DbToGain(float dB);
    // A mixer channel now playing for a source of `group` at `volume` 0..1;
    // its channel volume follows the group from then on.
    static void Track(int channel, std::string group, float volume);
    static void Untrack(int channel);
    // Back to 0 dB everywhere (tests).
    static void Reset();
};

}  // namespace engine
