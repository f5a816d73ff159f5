#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioHeader.h"
#include "engine/json/Fields.h"
#include "engine/picture/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "game/mods/ModInfo.h"
#include "game/mods/ModLoad.h"
#include "game/mods/MusicLoad.h"
#include "game/state/PropertiesAssignment.h"

namespace Assets::Script::Mod::MusicPacks {

// The mod screen: asks for the storage permission, lists the mods of
// <data dir>/mod as rows with a subscribe switch, and applies the subscribed
// ones (music packs join the song library). Subscriptions last as long as
// the screen.
class ModResourceManager : public engine::Component {
public:
    static constexpr const char* ModPath = "mod";
    static constexpr const char* kRowName = "mod";
    // A logo file is refused above these sizes before it is decoded.
    static constexpr std::uintmax_t kMaxLogoBytes = 4u * 1024 * 1024;
    static constexpr int kMaxLogoSide = 2048;
    // A logo is kept at the size the row shows it (its image is 120 pixels
    // a side), however large its file.
    static constexpr int kLogoShownSide = 128;
    // What one reading may decode in all: each logo file once, at its full
    // size, before it is shrunk.
    static constexpr std::uint64_t kMaxReadingDecodeBytes = std::uint64_t{256} << 20;
    // What the songs of one press of apply may decode in all: an hour of
    // sound at the mixer's format (a song alone stops at twenty minutes).
    static constexpr std::uint64_t kMaxApplyDecodeBytes = 60 * 60 * engine::kDecodedAudioBytesPerSecond;
    // The notices the list shows in place of rows.
    static constexpr const char* kNoticeNoFolder = "无法创建模组文件夹，读不到模组。";
    static constexpr const char* kNoticeAllRefused = "模组描述都没能读出来，请检查 mod 文件夹里的 .mod 文件。";

    using LogoCallback = std::function<void(engine::Sprite)>;
    using Entry = std::shared_ptr<ModInfo>;

    engine::NodeRef ModColumn;
    engine::NodeRef ModGroup;
    // A text shown over the list when a reading finds nothing to draw for a fault.
    engine::NodeRef ModNotice;

    ::Assets::Script::Mod::MusicPacks::ModLoad ModLoad;
    ::Assets::Script::Mod::MusicPacks::MusicLoad MusicLoad;
    ::Assets::Script::Utility::PropertiesAssignment PropertiesAssignment;

    std::vector<Entry> modInfos;
    std::vector<Entry> subscribeMods;
    bool isRendering = false;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("ModColumn", &ModResourceManager::ModColumn),
                               Field("ModGroup", &ModResourceManager::ModGroup),
                               Field("ModNotice", &ModResourceManager::ModNotice));
    }

    void OnEnable() override;
    void OnDisable() override;

    void OnUserPermissioin();
    void UnifiedLoadingModDat();
    // Answers exactly once: the logo, or none (missing, outside the mod's
    // folder, too large, not a picture, past the reading's budget). The file
    // decodes on the engine's worker pool, once a reading however many mods
    // name it.
    engine::Routine ModImageLoad(std::string parentFolderPath, std::string imagePath, LogoCallback callback);

    // <data dir>/mod.
    static std::string ModFolder();

private:
    void InitModlIist();
    void CheckIfAllImagesLoaded();
    void RenderModList();
    void Subscribe(const Entry& mod);
    void Unsubscribe(const Entry& mod);
    void ApplyMusicPack(const Entry& mod, const std::string& modFolder);

    void ShowNotice(const char* text);

    // One reading of the folder at a time; answers of an abandoned one are
    // dropped, and its decodes not yet begun are skipped.
    struct Reading;
    std::shared_ptr<Reading> reading_;
    uint64_t reading_id_ = 0;
    std::size_t expected_ = 0;
    std::size_t answered_ = 0;
};

}  // namespace Assets::Script::Mod::MusicPacks
