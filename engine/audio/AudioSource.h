#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/json/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip on the mixer, through the output group "Music" or
// "Soundffect" whose volume the mixer's parameters set. isPlaying() follows
// the engine clock (a clip of 3 s started at t plays until t + 3 s unless
// looped or stopped), so it behaves the same with a real sound card, a silent
// one and a manual clock in tests. With no clip, or one whose samples do
// not decode, Play() plays nothing.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    std::string clipPath;  // audio asset a layout names; loaded on Awake
    std::string output = "Soundffect";
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool isPlaying() const;

    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    ~AudioSource() override;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("clipPath", &AudioSource::clipPath),
                               json::Field("output", &AudioSource::output), json::Field("volume", &AudioSource::volume),
                               json::Field("loop", &AudioSource::loop),
                               json::Field("playOnAwake", &AudioSource::playOnAwake));
    }

private:
    int channel_ = -1;
    int64_t startedMs_ = 0;
    bool playing_ = false;
    AudioClipPtr playingClip_;

    // Code-set state (not a layout field) goes with a template copy too.
    void OnCloned(const Component& source, const CloneMap& map) override;
};

}  // namespace engine
