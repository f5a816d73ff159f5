/*
 * Turns song names into Crooked values and answers through callbacks. LoadAll sends each name to
 * LoadSingleMusic and gathers the answers in a shared record. Built-in songs and refusals answer
 * before the call returns; a mod song goes on to LoadMusicFromFile, which decodes on a worker.
 * Requests for the same unchanged file meet in the decodes_ map, where they join a running decode
 * or take its finished clip.
 */
#include "game/mods/MusicLoad.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/audio/Mp3Request.h"
#include "engine/core/Log.h"
#include "game/mods/ModPaths.h"

namespace Assets::Script::Mod::MusicPacks {

namespace {

std::string Slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string Join(const std::string& folder, const std::string& name) {
    // An empty folder adds no leading slash, which would turn the name into a rooted path.
    if (folder.empty()) return name;
    if (folder.back() == '/' || folder.back() == '\\') return folder + name;
    return folder + "/" + name;
}

}  // namespace

void MusicLoad::LoadAll(const std::vector<std::string>& crookedNames, const std::string& path, bool isOfficial,
                        PackCallback callback) {
    // Owned jointly by the song callbacks, so it lives on after LoadAll returns, until the last of
    // them is gone.
    struct Pending {
        std::vector<Crooked> result;
        std::size_t answers = 0;
        std::size_t total = 0;
        PackCallback callback;
    };
    auto pending = std::make_shared<Pending>();
    // Set before the first request: built-in songs answer inside the loop, and a total counted up
    // there would be reached too early.
    pending->total = crookedNames.size();
    pending->callback = std::move(callback);
    engine::Log::Info(std::to_string(pending->total));
    for (const auto& name : crookedNames) {
        engine::Log::Info(name);
        LoadSingleMusic(name, path, isOfficial, [pending](std::optional<Crooked> song) {
            // A refused song still counts as an answer. With three names and one refusal, the pack
            // callback runs at the third answer with two songs.
            if (song) pending->result.push_back(std::move(*song));
            if (++pending->answers == pending->total && pending->callback) pending->callback(pending->result);
        });
    }
}

// An empty answer leaves the song out of the pack, while a song with a null clip still joins it.
// Only a mod song that passed the checks on its name and place can join without audio.
void MusicLoad::LoadSingleMusic(const std::string& crookedName, const std::string& path, bool isOfficial,
                                SongCallback callback) {
    Crooked song;
    song.name = crookedName;
    if (isOfficial) {
        const std::string fileName = Slashes(Join(path, crookedName));
        engine::Log::Info("音乐路径名：" + fileName);
        // The song keeps its file and decodes on first play.
        if (auto bytes = Store().ReadBytes(fileName, engine::AssetKind::Audio)) {
            song.audioClip = engine::AudioClip::LoadFromBytes(bytes->data(), bytes->size(), fileName);
        }
        // Covers both a resource that was not found and bytes that gave no clip.
        if (!song.audioClip) {
            engine::Log::Error("Failed to load official music: " + fileName);
            callback(std::nullopt);
            return;
        }
        callback(std::move(song));
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) {
        engine::Log::Error("Music folder does not exist at: " + path);
        callback(std::nullopt);
        return;
    }
    // Mod songs are named without their ending; built-in names are used as given.
    const std::string fileName = Join(path, crookedName + ".mp3");
    // A song name from a mod file names one file inside the mod's own folder.
    if (!ModPaths::IsSingleComponent(crookedName)) {
        engine::Log::Error("Music file name is not a plain file name: " + fileName);
        callback(std::nullopt);
        return;
    }
    // This test follows links, so it says nothing about where the file lies; ResolveInside settles
    // that next.
    if (!std::filesystem::is_regular_file(fileName, ec)) {
        engine::Log::Error("Music file does not exist at: " + fileName);
        callback(std::nullopt);
        return;
    }
    if (!ModPaths::ResolveInside(path, fileName)) {
        engine::Log::Error("Music file leads out of its mod folder: " + fileName);
        callback(std::nullopt);
        return;
    }
    // The lambda is mutable so that the song can be moved out of it, which suits a callback that
    // is run once for each request.
    LoadMusicFromFile(fileName, [song = std::move(song), fileName, callback](engine::AudioClipPtr clip) mutable {
        song.audioClip = clip;
        if (!clip) engine::Log::Error("Failed to load music: " + fileName);
        callback(std::move(song));  // an undecodable song joins without audio
    });
}

void MusicLoad::LoadMusicFromFile(const std::string& fullPath, ClipCallback callback) {
    if (!callback) {
        engine::Log::Error("Callback cannot be null");
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fullPath, ec)) {
        engine::Log::Error("File not found: " + fullPath);
        callback(nullptr);
        return;
    }
    const auto size = std::filesystem::file_size(fullPath, ec);
    if (ec) {
        engine::Log::Error("Failed to read music file: " + fullPath + ": " + ec.message());
        callback(nullptr);
        return;
    }
    if (size > kMaxSongBytes) {
        engine::Log::Error("Music file is too large (" + std::to_string(size) + " bytes, at most " +
                           std::to_string(kMaxSongBytes) + "): " + fullPath);
        callback(nullptr);
        return;
    }
    // Each request keeps its own path and callback here, so requests sharing one decode are still
    // logged and answered separately.
    auto answer = [fullPath, callback](engine::RequestOutcome outcome, const std::string& errorText,
                                       engine::AudioClipPtr clip) {
        engine::Log::Info("Request completed with result: " + std::string(engine::OutcomeName(outcome)));
        if (outcome == engine::RequestOutcome::ConnectionError || outcome == engine::RequestOutcome::ProtocolError) {
            engine::Log::Error("Failed to load music: " + errorText);
            callback(nullptr);
            return;
        }
        // Catches a request that ended without a connection or protocol error but still brought no
        // clip.
        if (!clip) {
            engine::Log::Error("Failed to create AudioClip from: " + fullPath + " (" + errorText + ")");
            callback(nullptr);
            return;
        }
        engine::Log::Info("Music loaded: " + fullPath);
        callback(clip);
    };
    // The same file, unchanged, decodes once however often it is named.
    const auto written = std::filesystem::last_write_time(fullPath, ec);
    // A file rewritten with another size or time gets a new key, and so a new decode instead of
    // the old clip.
    const std::string key =
        fullPath + '\n' + std::to_string(size) + '\n' + std::to_string(written.time_since_epoch().count());
    // A key not seen before gets a null pointer here, which is what marks it as new below.
    auto& slot = (*decodes_)[key];
    if (slot) {
        // A finished decode answers at once, before this call returns; a running one queues the
        // answer.
        if (slot->done) answer(slot->outcome, slot->errorText, slot->clip);
        else slot->waiting.push_back(std::move(answer));
        return;
    }
    slot = std::make_shared<FileDecode>();
    // Queued before the decode starts, so the first request is already waiting when the result
    // comes.
    slot->waiting.push_back(std::move(answer));
    // Held weakly: an answer that comes after the MusicLoad is gone finds no map to tidy, while
    // its own strong pointer keeps the record alive.
    std::weak_ptr<FileDecodes> decodes = decodes_;
    // Opened by its path on a worker; the answer comes on the main thread.
    engine::DecodeMp3FileAsync(
        fullPath,
        [decodes, key, file = slot](engine::RequestOutcome outcome, const std::string& errorText,
                                    engine::AudioClipPtr clip) {
            // Filled in before any waiting request is answered, so a callback that asks for the
            // same file again finds the finished clip instead of joining a queue that has already
            // been emptied.
            file->done = true;
            file->outcome = outcome;
            file->errorText = errorText;
            file->clip = clip;
            // Only a clip is kept for later requests: a refusal (a spent
            // budget, say) is asked again next time.
            if (auto all = decodes.lock(); all && !clip) all->erase(key);
            // Moved out first, so the list being walked is a local one that no callback can
            // change.
            auto waiting = std::move(file->waiting);
            for (auto& w : waiting) w(outcome, errorText, clip);
        },
        budget_);
}

}  // namespace Assets::Script::Mod::MusicPacks
