#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/ui/AudioClip.h"
#include "game/mods/Crooked.h"

namespace Assets::Script::Mod::MusicPacks {

// Loads a music pack's songs by name: from the shipped resources for a
// built-in pack (answered at once), or from the MP3 files of a mod's folder
// (answered as the files decode, on the main thread).
class MusicLoad {
public:
    // A mod song's file is refused above this size before it is decoded.
    static constexpr std::uintmax_t kMaxSongBytes = 32u * 1024 * 1024;

    using PackCallback = std::function<void(std::vector<Crooked>)>;
    using SongCallback = std::function<void(std::optional<Crooked>)>;
    using ClipCallback = std::function<void(engine::AudioClipPtr)>;

    MusicLoad() = default;
    // Built-in songs from `store` instead of the shared asset index.
    explicit MusicLoad(const engine::Resources& store) : store_(&store) {}

    // Calls back once every name has answered, with the songs that loaded, in
    // the order they answered; never for an empty list.
    void LoadAll(const std::vector<std::string>& crookedNames, const std::string& path, bool isOfficial,
                 PackCallback callback);
    void LoadSingleMusic(const std::string& crookedName, const std::string& path, bool isOfficial,
                         SongCallback callback);
    void LoadMusicFromFile(const std::string& fullPath, ClipCallback callback);

private:
    const engine::Resources& Store() const { return store_ ? *store_ : engine::Resources::Instance(); }

    const engine::Resources* store_ = nullptr;
};

}  // namespace Assets::Script::Mod::MusicPacks
