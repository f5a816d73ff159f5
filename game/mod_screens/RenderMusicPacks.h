#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/audio/AudioSource.h"
#include "engine/json/Fields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "game/state/EventManager.h"

namespace Assets::Script::Mod::MusicPacks {

// The music player: plays the song library song after song without end and
// lists its songs as rows that jump to a song. Songs without audio are passed
// over; a whole turn of the library with nothing to play puts it to rest
// until the library grows or a row is chosen.
class RenderMusicPacks : public engine::Component {
public:
    static constexpr const char* kRowPrefix = "音乐";

    engine::NodeRef melody;
    engine::NodeRef ListSongs;
    engine::ComponentRef<engine::AudioSource> audioSource;

    int32_t currentClipIndex = 0;
    std::unique_ptr<Utility::EventManager<RenderMusicPacks*>> eventManager;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = RenderMusicPacks;
        return std::make_tuple(Field("melody", &T::melody), Field("ListSongs", &T::ListSongs),
                               Field("audioSource", &T::audioSource));
    }

    void Start() override;

    bool resting() const { return resting_; }

private:
    void PlayNextClip();
    void RenderMusicPacksUI();
    engine::Routine WaitForCompletion(uint64_t watch);
    engine::Routine RestUntilLibraryGrows(uint64_t watch, std::size_t size);
    void OnClipFinished(RenderMusicPacks* player);
    void SwitchToSong(int32_t index);

    uint64_t watch_ = 0;         // the one watcher that may still raise
    bool played_ = false;        // the current song had audio to play
    std::size_t silentRun_ = 0;  // songs in a row that had none
    bool resting_ = false;
};

}  // namespace Assets::Script::Mod::MusicPacks
