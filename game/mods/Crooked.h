#pragma once
#include <string>

#include "engine/audio/AudioClip.h"

namespace Assets::Script::Mod::MusicPacks {

// One song; a mod song whose file did not decode has no audio.
struct Crooked {
    std::string name;
    engine::AudioClipPtr audioClip;
};

}  // namespace Assets::Script::Mod::MusicPacks
