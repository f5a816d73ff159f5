#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/DecodeBudget.h"
#include "engine/audio/Mp3Request.h"
#include "engine/res/Resources.h"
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
    // A file named again while it decodes, or after it decoded (unchanged),
    // is decoded once: every request for it gets the same clip.
    void LoadMusicFromFile(const std::string& fullPath, ClipCallback callback);

    // What the mod songs requested from now on may decode in all (none: no
    // bound but each file's own).
    void SetDecodeBudget(engine::DecodeBudgetPtr budget) { budget_ = std::move(budget); }

private:
    // One file's decode and the requests waiting for it.
    struct FileDecode {
        bool done = false;
        engine::RequestOutcome outcome = engine::RequestOutcome::InProgress;
        std::string errorText;
        engine::AudioClipPtr clip;
        std::vector<std::function<void(engine::RequestOutcome, const std::string&, engine::AudioClipPtr)>> waiting;
    };
    using FileDecodes = std::map<std::string, std::shared_ptr<FileDecode>>;

    const engine::Resources& Store() const { return store_ ? *store_ : engine::Resources::Instance(); }

    const engine::Resources* store_ = nullptr;
    engine::DecodeBudgetPtr budget_;
    // Shared with the answers in flight, which may outlive this object.
    std::shared_ptr<FileDecodes> decodes_ = std::make_shared<FileDecodes>();
};

}  // namespace Assets::Script::Mod::MusicPacks
