/*
 * Connects a slider to one mixer parameter for as long as the component lives: Start subscribes,
 * each change is scaled and passed on, OnDestroy unsubscribes.
 */
#include "game/shell/MixerVolumeControl.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/shell/SceneParts.h"

namespace Assets::Script {

void MixerVolumeControl::Start() {
    if (!game::shell::SceneParts::Check(
            screen_, {{"slider", static_cast<bool>(slider)}, {"AudioMixer", static_cast<bool>(AudioMixer)}}))
        return;
    listener_ = slider->onValueChanged.AddListener([this](float value) { SetVolume(value); });
}

void MixerVolumeControl::OnDestroy() {
    // A zero handle means Start returned early and there is nothing to remove.
    if (listener_ && slider) slider->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

void MixerVolumeControl::SetVolume(float value) {
    // Linear in decibels: a value of 0.5 gives 10 dB, and -4 gives -80 dB.
    if (AudioMixer) AudioMixer->SetFloat(parameter_, value * kDbPerUnit);
}

}  // namespace Assets::Script

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::BgMusicControl, "BgMusicControl")
ENGINE_REGISTER_COMPONENT_AS(Assets::Script::SoundffectControl, "SoundffectControl")
