#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/picture/Sprite.h"
#include "engine/res/Resources.h"
#include "engine/scene/Component.h"
#include "game/data/ResourceManager.h"
#include "game/mods/ModOption.h"
#include "game/mods/MusicData.h"
#include "game/mods/MusicLoad.h"
#include "game/state/AvatarData.h"
#include "game/state/ImageData.h"
#include "game/state/JsonData.h"
#include "game/state/Little_Assistant.h"
#include "game/state/PublishingHouseData.h"

// Fills the table holders, the picture lists and the song library from the
// shipped content in one synchronous pass, once per process. Every step fails
// on its own: a missing table, image or pack is logged and the pass goes on;
// where positions in a list carry meaning a placeholder keeps the place.
class LoadData : public engine::Component {
public:
    // Where a pass puts what it reads: the process's holders, or a test's own.
    struct Targets {
        JsonData& json;
        ImageData& images;
        Assets::Script::Gamer::AvatarData& avatars;
        Assets::Script::Publishing_house::PublishingHouseData& houses;
        Assets::Script::Little_Assistant& assistants;
        Assets::Script::Mod::MusicPacks::MusicData& music;

        static Targets Shared();
    };
    // Holders of a pass's own, for a pass that must not touch the process's.
    struct Holders {
        JsonData json;
        ImageData images;
        Assets::Script::Gamer::AvatarData avatars;
        Assets::Script::Publishing_house::PublishingHouseData houses;
        Assets::Script::Little_Assistant assistants;
        Assets::Script::Mod::MusicPacks::MusicData music;

        Targets targets() { return {json, images, avatars, houses, assistants, music}; }
    };

    LoadData();
    LoadData(const engine::Resources& store, Targets targets);

    // The component's start: runs the pass unless one already ran in this process.
    void Start() override;
    // The pass itself, whatever ran before.
    void Run();

    static bool HasRunThisProcess();

    Assets::Script::Mod::MusicPacks::MusicLoad MusicLoad;

private:
    void LoadJsonData();
    void LoadIamgePath();
    void LoadLittleAssistantInfo();
    void LoadMusicPacks();
    void LoadPlayeGame();

    template <class T>
    void LoadWhole(const char* path, T& target);
    template <class T>
    void LoadMappingTable(const char* key, const char* path, std::vector<T>& target);

    std::vector<std::string> GetTargetPath(const std::string& path) const;
    void LoadLogos(const std::vector<std::string>& paths, std::vector<engine::Sprite>& target);
    std::vector<engine::Sprite> LoadFolderSprites(const std::string& folder);
    // A picture of this pass, read once however many lists show it. Pictures
    // and songs decode on first use, so the pass only reads files and headers.
    ResourceManager::Texture Fetch(const std::string& path);

    const engine::Resources* store_ = nullptr;
    ResourceManager resources_;
    std::optional<Targets> targets_;  // the shared holders are looked up when the pass runs
    std::vector<engine::Sprite> cutePets_;
    std::map<std::string, ResourceManager::Texture> images_;  // by path, missing ones included (logged once)
};
