#pragma once
#include <string>
#include <tuple>

#include "engine/audio/AudioMixer.h"
#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEvent.h"

namespace Assets::Script {

// A settings slider that drives one exposed mixer parameter: value x 20 dB.
// Nothing is stored; every run starts from the scene's slider and the
// mixer's defaults.
class MixerVolumeControl : public engine::Component {
public:
    static constexpr float kDbPerUnit = 20.0f;

    engine::ComponentRef<engine::Slider> slider;
    engine::ComponentRef<engine::AudioMixer> AudioMixer;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("slider", &MixerVolumeControl::slider),
                               engine::json::Field("AudioMixer", &MixerVolumeControl::AudioMixer));
    }

    void Start() override;
    void OnDestroy() override;

    // The mixer's parameter for a slider value.
    void SetVolume(float value);

protected:
    explicit MixerVolumeControl(const char* parameter, const char* screen) : parameter_(parameter), screen_(screen) {}

private:
    const char* parameter_;
    const char* screen_;
    engine::ListenerHandle listener_ = 0;
};

class BgMusicControl : public MixerVolumeControl {
public:
    BgMusicControl() : MixerVolumeControl("Music", "BgMusicControl") {}
};

class SoundffectControl : public MixerVolumeControl {
public:
    SoundffectControl() : MixerVolumeControl("Soundffect", "SoundffectControl") {}
};

}  // namespace Assets::Script
