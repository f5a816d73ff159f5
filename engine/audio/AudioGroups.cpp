/*
 * Keeps a decibel level for each of two groups and the mixer channels playing in them, and sets a
 * channel's mixer volume to its own volume times its group's gain. Track applies this at once to
 * one channel; SetDb and Reset change levels, then reapply them to every tracked channel. One
 * mutex guards levels and channels alike.
 */
#include "engine/audio/AudioGroups.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::mutex g_mutex;
float g_music = 0, g_effect = 0;
struct Channel {
    std::string group;
    float volume;
};
std::map<int, Channel> g_channels;

float* Slot(std::string_view p) {
    if (p == AudioGroups::kMusic) return &g_music;
    if (p == AudioGroups::kSoundEffect) return &g_effect;
    return nullptr;
}
float GainLocked(std::string_view group) {
    float* slot = Slot(group);
    return slot ? AudioGroups::DbToGain(*slot) : 1.0f;
}

// Does nothing while the mixer is closed. Volume 0.5 in a group at -20 dB gives 0.5 * 0.1 * 128 =
// 6.4, set as 6.
void ApplyLocked(int channel, const Channel& c) {
    if (!Mix_QuerySpec(nullptr, nullptr, nullptr)) return;
    int v = static_cast<int>(std::lround(c.volume * GainLocked(c.group) * MIX_MAX_VOLUME));
    Mix_Volume(channel, std::clamp(v, 0, MIX_MAX_VOLUME));
}

void ApplyGroupGains() {
    std::lock_guard lock(g_mutex);
    for (const auto& [ch, c] : g_channels) ApplyLocked(ch, c);
}

}  // namespace

void AudioGroups::Track(int channel, std::string group, float volume) {
    std::lock_guard lock(g_mutex);
    auto& c = g_channels[channel] = {std::move(group), std::clamp(volume, 0.0f, 1.0f)};
    ApplyLocked(channel, c);
}

// Only forgets the channel; its mixer volume stays as last set.
void AudioGroups::Untrack(int channel) {
    std::lock_guard lock(g_mutex);
    g_channels.erase(channel);
}

bool AudioGroups::SetDb(std::string_view parameter, float dB) {
    {
        std::lock_guard lock(g_mutex);
        float* slot = Slot(parameter);
        if (!slot) {
            Log::Warning("Audio mixer has no exposed parameter: " + std::string(parameter));
            return false;
        }
        *slot = std::isnan(dB) ? 0.0f : dB;
    }
    // Called after the lock is released: ApplyGroupGains takes the same mutex, which is not
    // recursive.
    ApplyGroupGains();
    return true;
}

std::optional<float> AudioGroups::GetDb(std::string_view parameter) {
    std::lock_guard lock(g_mutex);
    if (float* slot = Slot(parameter)) return *slot;
    return std::nullopt;
}

float AudioGroups::DbToGain(float dB) {
    // Written as a negation so that NaN also ends up silent.
    if (!(dB > -80.0f)) return 0.0f;
    if (dB >= 0.0f) return 1.0f;
    return std::pow(10.0f, dB / 20.0f);
}

float AudioGroups::Gain(std::string_view group) {
    std::lock_guard lock(g_mutex);
    return GainLocked(group);
}

void AudioGroups::Reset() {
    {
        std::lock_guard lock(g_mutex);
        g_music = g_effect = 0;
    }
    ApplyGroupGains();
}

}  // namespace engine
