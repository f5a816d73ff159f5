/*
 * Passes named dB parameters through to AudioGroups and keeps no state of its own.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioGroups.h"

namespace engine {

bool AudioMixer::SetFloat(const std::string& name, float dB) { return AudioGroups::SetDb(name, dB); }

bool AudioMixer::GetFloat(const std::string& name, float& dB) const {
    auto v = AudioGroups::GetDb(name);
    if (!v) return false;
    dB = *v;
    return true;
}

// An unknown name reads as 0 dB, just like a parameter at 0.
float AudioMixer::GetFloat(const std::string& name) const { return AudioGroups::GetDb(name).value_or(0.0f); }

}  // namespace engine
