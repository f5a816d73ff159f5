#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include "engine/audio/AudioGroups.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace engine {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Awake() {
    if (!clip && !clipPath.empty()) {
        auto bytes = Resources::Instance().ReadBytes(clipPath, AssetKind::Audio);
        if (bytes) clip = AudioClip::LoadFromBytes(bytes->data(), bytes->size(), clipPath);
        else Log::Error("Failed to load audio: " + clipPath);
    }
    if (playOnAwake && node() && node()->activeInHierarchy()) Play();
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    // A clip whose samples do not decode (logged once, by the clip) is passed
    // over: it does not play, so whoever waits for its end moves on at once.
    // Without any audio device, or without a file, a clip keeps its time silently.
    const bool device = AudioDevice::Ensure();
    if (device && !clip->chunk() && clip->undecodable()) return;
    playing_ = true;
    playingClip_ = clip;
    startedMs_ = NowMs();
    if (device && clip->chunk()) {
        channel_ = Mix_PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
        if (channel_ >= 0) AudioGroups::Track(channel_, output, volume);
    }
}

void AudioSource::Stop() {
    if (channel_ >= 0 && AudioDevice::IsOpen()) {
        // Only halt the channel if it still plays our clip: it may have been reused.
        if (playingClip_ && Mix_GetChunk(channel_) == playingClip_->chunk()) Mix_HaltChannel(channel_);
        AudioGroups::Untrack(channel_);
    }
    channel_ = -1;
    playing_ = false;
    playingClip_.reset();
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !playingClip_) return false;
    if (loop) return true;
    return static_cast<double>(NowMs() - startedMs_) < playingClip_->length() * 1000.0;
}

void AudioSource::OnCloned(const Component& source, const CloneMap&) {
    clip = static_cast<const AudioSource&>(source).clip;
}

}  // namespace engine
