/*
 * Plays the shared song library one clip after another and lists its songs as buttons.
 * PlayNextClip starts the clip at currentClipIndex along with a coroutine that polls the source;
 * when the clip ends, the coroutine raises the event that leads to OnClipFinished, which moves the
 * index on. watch_ ties these together: raising it ends a coroutine started with an older value.
 * When a full round finds no playable song, the player rests until the library grows or a row is
 * pressed.
 */
#include "game/mod_screens/RenderMusicPacks.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/mods/MusicData.h"
#include "game/shell/RowList.h"
#include "game/shell/SceneParts.h"
#include "game/shell/ScreenButton.h"

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Mod::MusicPacks::RenderMusicPacks, "RenderMusicPacks")

namespace Assets::Script::Mod::MusicPacks {

void RenderMusicPacks::Start() {
    const auto& library = MusicData::Instance().songLibrary;
    if (library.empty()) {
        engine::Log::Error("No music clips assigned.");
        return;
    }
    if (!game::shell::SceneParts::Check("RenderMusicPacks", {{"audioSource", static_cast<bool>(audioSource)},
                                                             {"melody", static_cast<bool>(melody)},
                                                             {"ListSongs", static_cast<bool>(ListSongs)}}))
        return;
    audioSource->loop = false;  // each clip once, or the loop never moves on
    eventManager = std::make_unique<Utility::EventManager<RenderMusicPacks*>>();
    eventManager->AddListener([this](RenderMusicPacks* player) { OnClipFinished(player); });
    PlayNextClip();
    RenderMusicPacksUI();
}

void RenderMusicPacks::PlayNextClip() {
    ++watch_;  // the watcher still waiting, if any, ends
    const auto& library = MusicData::Instance().songLibrary;
    engine::AudioSource* source = audioSource.get();
    if (library.empty() || !source) return;
    if (currentClipIndex < 0 || static_cast<std::size_t>(currentClipIndex) >= library.size()) currentClipIndex = 0;
    source->Stop();
    source->clip = library[static_cast<std::size_t>(currentClipIndex)].audioClip;
    source->Play();
    // Read right after Play: it stays false when nothing started, and OnClipFinished counts such
    // songs.
    played_ = source->isPlaying();
    StartRoutine(WaitForCompletion(watch_));
}

engine::Routine RenderMusicPacks::WaitForCompletion(uint64_t watch) {
    // The first look comes a frame later: a song without audio then costs one
    // frame instead of a call inside this one.
    do {
        co_await engine::NextFrame();
        if (watch != watch_ || !audioSource) co_return;
    } while (audioSource->isPlaying());
    if (eventManager) eventManager->Invoke(this);
}

void RenderMusicPacks::OnClipFinished(RenderMusicPacks* player) {
    (void)player;
    const std::size_t size = MusicData::Instance().songLibrary.size();
    if (size == 0) return;
    // With three silent songs the count goes 1, 2, 3 and the player rests at 3; one song that
    // plays sets it back to 0.
    silentRun_ = played_ ? 0 : silentRun_ + 1;
    if (silentRun_ >= size) {
        resting_ = true;
        engine::Log::Warning(
            "No song of the music library has audio: the player rests until the library grows "
            "or a song is chosen.");
        // The rest gets a watch number of its own, so SwitchToSong can end it through
        // PlayNextClip.
        StartRoutine(RestUntilLibraryGrows(++watch_, size));
        return;
    }
    // The remainder wraps the end round: with three songs, index 2 moves to 0.
    currentClipIndex = static_cast<int32_t>((static_cast<std::size_t>(currentClipIndex) + 1) % size);
    PlayNextClip();
}

engine::Routine RenderMusicPacks::RestUntilLibraryGrows(uint64_t watch, std::size_t size) {
    for (;;) {
        co_await engine::NextFrame();
        if (watch != watch_) co_return;
        if (MusicData::Instance().songLibrary.size() > size) break;
    }
    resting_ = false;
    silentRun_ = 0;
    // size is the count from when the rest began: three songs then and five now give 3 % 5 = 3.
    currentClipIndex = static_cast<int32_t>(size % MusicData::Instance().songLibrary.size());  // the first new song
    PlayNextClip();
}

void RenderMusicPacks::SwitchToSong(int32_t index) {
    currentClipIndex = index;
    if (audioSource) audioSource->Stop();
    resting_ = false;
    // A chosen song begins a new round, so silent songs met earlier no longer count.
    silentRun_ = 0;
    PlayNextClip();
}

void RenderMusicPacks::RenderMusicPacksUI() {
    engine::Node* templ = melody.get();
    engine::Node* list = ListSongs.get();
    if (!templ || !list) return;
    const auto& library = MusicData::Instance().songLibrary;
    const std::weak_ptr<const void> life = LifeToken();
    const game::shell::RowList rowList(templ, list);
    for (std::size_t i = 0; i < library.size(); ++i) {
        engine::Node* row = rowList.Add(kRowPrefix + std::to_string(i));
        if (!row) continue;
        if (engine::Text* label = game::shell::SceneParts::FindText(*row)) label->SetText(library[i].name);
        auto* button = game::shell::ScreenButton::Find(*row, "RenderMusicPacks: the song row");
        if (!button) continue;
        // The row keeps a number, not a reference to the song, because appending to the library
        // may move its elements.
        const auto index = static_cast<int32_t>(i);
        button->AddListener([this, life, index] {
            if (!life.expired()) SwitchToSong(index);
        });
    }
}

}  // namespace Assets::Script::Mod::MusicPacks
