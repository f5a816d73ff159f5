#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {

// The mixer's exposed parameters ("Music", "Soundffect"), in dB. Every mixer
// component speaks to the same output groups.
class AudioMixer : public Component {
public:
    // False (logged) for an unknown parameter.
    bool SetFloat(const std::string& name, float dB);
    bool GetFloat(const std::string& name, float& dB) const;
    float GetFloat(const std::string& name) const;
};

}  // namespace engine
