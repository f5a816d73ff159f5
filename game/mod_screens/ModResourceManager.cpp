/*
 * Reads mod descriptions from a folder, loads their logos off the main thread, draws a row per mod
 * and applies the mods switched on. OnUserPermissioin starts a reading; each mod gives one answer,
 * and the rows are drawn when answered_ reaches expected_. reading_ and reading_id_ mark the
 * current reading, so late answers from a dropped one are ignored. Row switches fill
 * subscribeMods, which UnifiedLoadingModDat walks to append music packs to MusicData's song
 * library. Worker tasks hold shared Reading and LogoDecode objects instead of the component, so
 * hiding the screen need not wait for them.
 */
#include "game/mod_screens/ModResourceManager.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "engine/audio/DecodeBudget.h"
#include "engine/audio/WorkerPool.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/picture/ImageHeader.h"
#include "engine/picture/LazySurface.h"
#include "engine/res/FileUrl.h"
#include "engine/save/AppData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mods/ModPaths.h"
#include "game/mods/MusicData.h"
#include "game/shell/RowList.h"
#include "game/shell/SlideSwitch.h"
#include "platform/permissions/RuntimePermissions.h"

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Mod::MusicPacks::ModResourceManager, "ModResourceManager")
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::Mod::MusicPacks::ModResourceManager, OnUserPermissioin,
                           "ModResourceManager.OnUserPermissioin");
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::Mod::MusicPacks::ModResourceManager, UnifiedLoadingModDat,
                           "ModResourceManager.UnifiedLoadingModDat");

namespace Assets::Script::Mod::MusicPacks {

namespace fs = std::filesystem;

namespace {

// ReadLogo fills one of the two: a sprite with an empty error, or a null sprite with the reason in
// error.
struct LogoResult {
    engine::Sprite sprite;
    std::string error;
};

// `decoded` shrunk to fit `side` pixels a side, keeping its shape (taken).
SDL_Surface* Shrunk(SDL_Surface* decoded, int side) {
    // A picture that already fits comes back as the same surface, so small logos are not enlarged.
    if (decoded->w <= side && decoded->h <= side) return decoded;
    // The longer side sets the scale: 2048x1024 with side 128 gives 0.0625, so the copy is 128x64.
    const double scale = static_cast<double>(side) / std::max(decoded->w, decoded->h);
    // Adding 0.5 rounds to the nearest pixel, and the minimum of 1 keeps thin pictures drawable: a
    // 2048x4 picture has a scaled height of 0.25, which would round to 0.
    const int w = std::max(1, static_cast<int>(decoded->w * scale + 0.5));
    const int h = std::max(1, static_cast<int>(decoded->h * scale + 0.5));
    // The copy takes the source's pixel format because the stretch needs both surfaces to share
    // one.
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, decoded->format->format);
    if (small && SDL_SoftStretchLinear(decoded, nullptr, small, nullptr) != 0) {
        SDL_FreeSurface(small);
        small = nullptr;
    }
    if (!small) return decoded;  // drawn scaled then; still within the side limit
    // The source is freed only once the copy is complete, so the caller gets exactly one surface
    // to own on either path.
    SDL_FreeSurface(decoded);
    return small;
}

// Reads and decodes a logo file off the main thread, refusing it by its file
// size, by what its header declares and by what the reading has left to
// decode, all before decoding; kept at the size the row shows.
LogoResult ReadLogo(const fs::path& file, engine::DecodeBudget& budget) {
    // The error_code form reports a missing or unreadable file through ec instead of throwing on
    // the worker thread.
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) return {nullptr, "cannot read " + file.string()};
    if (size > ModResourceManager::kMaxLogoBytes)
        return {nullptr, "the file is too large (" + std::to_string(size) + " bytes, at most " +
                             std::to_string(ModResourceManager::kMaxLogoBytes) + "): " + file.string()};
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file may have grown after file_size looked at it, so the limit is tested again on the
    // bytes actually held.
    if (bytes.size() > ModResourceManager::kMaxLogoBytes)
        return {nullptr, "the file grew while read: " + file.string()};
    const auto header = engine::ReadImageHeader(bytes.data(), bytes.size());
    if (!header) return {nullptr, "not a PNG or JPEG picture: " + file.string()};
    const auto* declared = &header->size;
    // A small compressed file can declare a huge picture, so the byte limit above does not bound
    // the decoded size; this one does.
    if (declared->width > ModResourceManager::kMaxLogoSide || declared->height > ModResourceManager::kMaxLogoSide)
        return {nullptr, "the picture is too large (" + std::to_string(declared->width) + "x" +
                             std::to_string(declared->height) + ", at most " +
                             std::to_string(ModResourceManager::kMaxLogoSide) + " a side): " + file.string()};
    const auto check = engine::CheckImage(bytes.data(), bytes.size(), {});
    if (!check.header) return {nullptr, check.refusal + ": " + file.string()};
    // Four bytes a pixel, multiplied in 64 bits. A 2048x2048 logo needs 16 MB, so a reading's 256
    // MB covers sixteen logos of the largest size.
    const std::uint64_t need = std::uint64_t(declared->width) * std::uint64_t(declared->height) * 4;
    if (!budget.Take(need))
        return {nullptr, "one reading decodes at most " + std::to_string(budget.total() >> 20) +
                             " MB of logos, and too little is left for " + file.string()};
    SDL_Surface* decoded = engine::LazySurface::Decode(bytes.data(), bytes.size());
    if (!decoded) return {nullptr, "the picture does not decode: " + file.string()};
    // Swapping with an empty vector releases the file's bytes now; clear() would keep their memory
    // while the picture is being shrunk.
    std::vector<unsigned char>().swap(bytes);
    auto sprite = std::make_shared<engine::SpriteData>();
    sprite->path = file.string();
    sprite->surface = Shrunk(decoded, ModResourceManager::kLogoShownSide);
    // The size comes from the surface after shrinking, not from the header, so it matches the
    // pixels kept.
    sprite->width = sprite->surface->w;
    sprite->height = sprite->surface->h;
    return {std::move(sprite), ""};
}

// One logo file's decode in a reading, shared by every mod that names it.
struct LogoDecode {
    // Set after result, so a coroutine that sees it true can read the result.
    bool done = false;  // main thread only
    LogoResult result;
};

}  // namespace

// Worker tasks share ownership, so the budget and the flag outlive the screen's own pointer when
// OnDisable lets it go. dropped is atomic because the main thread sets it while workers read it.
struct ModResourceManager::Reading {
    std::atomic<bool> dropped{false};
    engine::DecodeBudget budget{kMaxReadingDecodeBytes};
    std::map<std::string, std::shared_ptr<LogoDecode>> logos;  // by file; main thread only
};

std::string ModResourceManager::ModFolder() { return (engine::AppData::Root() / ModPath).string(); }

void ModResourceManager::OnEnable() {
    // This only asks for the permission. The folder is read from OnUserPermissioin, which tests
    // the permission again because the request may have been refused.
    auto& permissions = platform::RuntimePermissions::Current();
    if (!permissions.HasUserAuthorizedPermission(platform::RuntimePermissions::kExternalStorageRead))
        permissions.RequestUserPermission(platform::RuntimePermissions::kExternalStorageRead);
}

void ModResourceManager::OnDisable() {
    // Hiding the screen ends its logo requests and never waits for one: a
    // reading they left unfinished is dropped (its decodes still queued are
    // skipped, those running are thrown away) and starts over at the next press.
    if (reading_ && !isRendering) {
        // The flag goes up before the pointer is let go: queued tasks share this object and learn
        // from it that their work is no longer wanted.
        reading_->dropped = true;
        reading_.reset();
        modInfos.clear();
    }
}

void ModResourceManager::OnUserPermissioin() {
    if (!platform::RuntimePermissions::Current().HasUserAuthorizedPermission(
            platform::RuntimePermissions::kExternalStorageRead))
        return;
    engine::Log::Info("有权限了");
    InitModlIist();
}

void ModResourceManager::InitModlIist() {
    // isRendering stays true once the list is drawn, as nothing in this class clears it, so later
    // presses only log. A reading still under way is not started twice either.
    if (isRendering || reading_) {
        engine::Log::Info(isRendering ? "The mod list is already drawn." : "The mod folder is being read.");
        return;
    }
    ShowNotice(nullptr);
    const std::string folder = ModFolder();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec || !fs::is_directory(folder, ec)) {
            engine::Log::Error("Failed to create mod folder at: " + folder + ": " + ec.message());
            ShowNotice(kNoticeNoFolder);
            return;
        }
        engine::Log::Info("Created mod folder at: " + folder);
    }
    engine::Log::Info("父文件位置：" + folder);
    const std::vector<ModOption> descriptions = ModLoad.LoadModOption(folder);
    // An empty result has two causes: with no description files found no notice appears, while
    // files that were found but gave no description bring up the notice.
    if (descriptions.empty() && !ModLoad.GetModOptionPath(folder).empty()) ShowNotice(kNoticeAllRefused);
    modInfos.clear();
    // With nothing to list, reading_ stays null and isRendering false, so the next press reads the
    // folder again.
    reading_ = descriptions.empty() ? nullptr : std::make_shared<Reading>();
    const Reading* reading = reading_.get();
    const uint64_t id = ++reading_id_;
    // Both counters are set before the loop because a mod without a logo answers inside it. With
    // three mods, one of them without a logo, that answer makes answered_ 1 and drawing waits for
    // the other two.
    expected_ = descriptions.size();
    answered_ = 0;
    for (const ModOption& description : descriptions) {
        auto entry = std::make_shared<ModInfo>(PropertiesAssignment.Map<ModOption, ModInfo>(description));
        // The entry is added before its answer can come: the last answer may arrive within this
        // loop, and it draws modInfos as it stands.
        modInfos.push_back(entry);
        std::weak_ptr<ModInfo> weak = entry;
        auto answer = [this, id, weak, reading](engine::Sprite logo) {
            // Both tests matter. OnDisable drops a reading without changing the id, which the
            // pointer test catches; a later Reading could be allocated at the same address, which
            // the id test catches. The raw pointer is only compared, so it may dangle.
            if (id != reading_id_ || reading_.get() != reading) return;
            if (auto e = weak.lock()) e->logo = std::move(logo);
            ++answered_;
            CheckIfAllImagesLoaded();
        };
        if (!description.logoPath) {
            answer(nullptr);  // no logo to wait for
            continue;
        }
        StartRoutine(ModImageLoad(folder, *description.logoPath, answer));
    }
}

void ModResourceManager::CheckIfAllImagesLoaded() {
    if (answered_ != expected_ || isRendering) return;
    isRendering = true;
    // Ending the reading frees its table of decodes; the entries keep the sprites they were given.
    reading_.reset();
    RenderModList();
}

// The strings are taken by value because the coroutine outlives the call: InitModlIist's folder
// and descriptions are gone by the time a decode finishes.
engine::Routine ModResourceManager::ModImageLoad(std::string parentFolderPath, std::string imagePath,
                                                 LogoCallback callback) {
    // For an absolute imagePath this join drops the folder, so fullPath serves only the log lines
    // and the logged URL. The file itself is tested and opened through inside.
    const fs::path fullPath = fs::path(parentFolderPath) / imagePath;
    engine::Log::Info("Full path: " + ModPaths::Shorten(fullPath.string()));
    const auto inside = ModPaths::RelativeInside(parentFolderPath, imagePath);
    if (imagePath.empty()) {  // names the mod folder itself: no file there
        engine::Log::Error("File does not exist at: " + ModPaths::Shorten(fullPath.string()));
        callback(nullptr);
        co_return;
    }
    if (!inside) {
        engine::Log::Error("Logo path leads out of the mod folder: " + ModPaths::Shorten(fullPath.string()));
        callback(nullptr);
        co_return;
    }
    std::error_code ec;
    if (!fs::is_regular_file(*inside, ec)) {
        engine::Log::Error("File does not exist at: " + ModPaths::Shorten(fullPath.string()));
        callback(nullptr);
        co_return;
    }
    std::string url = "file:///" + engine::FileUrl::FromPath(fullPath).substr(std::string_view("file://").size());
    std::replace(url.begin(), url.end(), '\\', '/');
    engine::Log::Info("Loading image from URL: " + ModPaths::Shorten(url));
    // Opened by its resolved path, not by the URL, and decoded once a reading.
    auto reading = reading_ ? reading_ : std::make_shared<Reading>();
    // A call made while no reading runs gets a Reading of its own above, with a full budget and an
    // empty table, so the code below needs no special case.
    const auto size = fs::file_size(*inside, ec);
    const auto written = fs::last_write_time(*inside, ec);
    // Path, size and write time together name one state of the file: mods naming the same logo
    // share a key, while a file replaced during the reading gets a new decode. The line breaks
    // keep the numbers from running together.
    const std::string key =
        inside->string() + '\n' + std::to_string(size) + '\n' + std::to_string(written.time_since_epoch().count());
    // operator[] inserts a null pointer for a new key; null means that no decode has been posted
    // for it yet.
    std::shared_ptr<LogoDecode> decode = reading->logos[key];
    if (!decode) {
        decode = reading->logos[key] = std::make_shared<LogoDecode>();
        // The task owns what it uses and does not capture this, so it can finish after the
        // component is gone.
        engine::WorkerPool::Shared().Post([reading, decode, file = *inside] {
            LogoResult result;
            if (reading->dropped) result.error = "the mod list was closed before it was read: " + file.string();
            else result = ReadLogo(file, reading->budget);
            if (reading->dropped) result.sprite = nullptr;  // nobody waits for it
            // The result is handed over on the main thread, where the waiting coroutines also read
            // it, so result and done need no lock.
            engine::MainThread::Post([decode, result = std::move(result)]() mutable {
                decode->result = std::move(result);
                decode->done = true;
            });
        });
    }
    while (!decode->done) co_await engine::NextFrame();
    if (!decode->result.sprite) {
        engine::Log::Error("Failed to load image: " + decode->result.error);
        callback(nullptr);
        co_return;
    }
    // The sprite is copied, not moved, since other mods may still be waiting on the same decode.
    callback(decode->result.sprite);
}

// A null text hides the notice, which is how a new reading clears the message of the last one.
void ModResourceManager::ShowNotice(const char* text) {
    engine::Node* notice = ModNotice.get();
    if (!notice) return;
    if (text) {
        if (auto* t = notice->GetComponent<engine::Text>()) t->SetText(text);
    }
    notice->SetActive(text != nullptr);
}

void ModResourceManager::RenderModList() {
    engine::Node* group = ModGroup.get();
    engine::Node* column = ModColumn.get();
    if (!group || !column) {
        engine::Log::Error("ModResourceManager: the row template or the row container is missing.");
        return;
    }
    // ModColumn is the row template and ModGroup the container the rows go into, in the order
    // RowList takes them.
    const game::shell::RowList rowList(column, group);
    for (std::size_t i = 0; i < modInfos.size(); ++i) {
        const Entry& entry = modInfos[i];
        engine::Node* row = rowList.Add(kRowName);
        if (!row) continue;
        auto text = [&](const char* name, const std::string& value) {
            engine::Node* n = row->Find(name);
            auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
            if (t) t->SetText(value);
            else engine::Log::Error(std::string("ModResourceManager: the row has no text ") + name + ".");
        };
        // Numbering starts at 0, so the first mod shows 0.
        text("序号", std::to_string(i));
        text("Mod名称", entry->name.value_or(""));
        text("Mod制作人", entry->producer.value_or(""));
        engine::Node* logoNode = row->Find("ModLogo图片");
        if (auto* logo = logoNode ? logoNode->GetComponent<engine::Image>() : nullptr) logo->SetSprite(entry->logo);
        else engine::Log::Error("ModResourceManager: the row has no image ModLogo图片.");
        // The row's first switch, hidden or not.
        const auto switches = engine::NodeQuery::InOrder<Utility::SlideSwitch>(*row, engine::FindMode::IncludeHidden);
        Utility::SlideSwitch* slide = switches.empty() ? nullptr : switches.front();
        if (!slide) {
            engine::Log::Error("ModResourceManager: the row has no slide switch.");
            continue;
        }
        // The listener holds the entry itself, so switching off passes the same pointer that
        // switching on stored. The life token stops it from touching a destroyed component.
        std::weak_ptr<const void> life = LifeToken();
        slide->onSlide.AddListener([this, life, entry](bool on) {
            if (life.expired()) return;
            if (on) {
                engine::Log::Info("订阅了");
                Subscribe(entry);
            } else {
                engine::Log::Info("被取消了");
                Unsubscribe(entry);
            }
        });
    }
}

void ModResourceManager::Subscribe(const Entry& mod) { subscribeMods.push_back(mod); }

void ModResourceManager::Unsubscribe(const Entry& mod) {
    // The search compares shared pointers, that is the entry's address, so two mods with the same
    // name stay separate.
    auto pos = std::find(subscribeMods.begin(), subscribeMods.end(), mod);
    if (pos != subscribeMods.end()) subscribeMods.erase(pos);
}

void ModResourceManager::UnifiedLoadingModDat() {
    if (subscribeMods.empty()) {
        engine::Log::Warning("No mods to load.");
        return;
    }
    engine::Log::Info("订阅的mod个数：" + std::to_string(subscribeMods.size()));
    // Each press gets a new budget, shared by the packs applied in that press: what one pack
    // decodes is no longer there for the next, but an earlier press takes nothing from it.
    MusicLoad.SetDecodeBudget(std::make_shared<engine::DecodeBudget>(kMaxApplyDecodeBytes));
    const std::vector<Entry> mods = subscribeMods;  // an answer may not change what is walked
    for (const Entry& mod : mods) {
        if (!mod->name) {
            engine::Log::Warning("Mod without a name is not applied: it has no folder.");
            continue;
        }
        const std::string& name = *mod->name;
        // A mod's files are looked up in a folder called after its name, so a mod without a name
        // was skipped above.
        const std::string modFolder = (fs::path(ModFolder()) / name).string();
        engine::Log::Info("Loading mod: " + name + " at path: " + modFolder);
        std::error_code ec;
        if (!fs::is_directory(modFolder, ec)) {
            engine::Log::Error("Mod folder does not exist at: " + modFolder);
            continue;
        }
        // The name comes from the mod's description and may hold parts such as "..", so an
        // existing folder is not enough: it must also resolve to a place inside the mod folder.
        if (!ModPaths::ResolveInside(ModFolder(), modFolder)) {
            engine::Log::Error("Mod folder leads out of the mod folder: " + modFolder);
            continue;
        }
        if (!mod->type) continue;  // no kinds
        // A mod may list several kinds, and each is handled in turn; a value outside the known
        // kinds is logged and does not stop the rest.
        for (ModType kind : *mod->type) {
            switch (kind) {
                case ModType::MusicPacks: ApplyMusicPack(mod, modFolder); break;
                case ModType::ThemePacks:
                case ModType::TypePacks: break;
                default:
                    engine::Log::Warning("Unsupported mod type: " + std::to_string(static_cast<int>(kind)) +
                                         " for mod: " + name);
            }
        }
    }
}

void ModResourceManager::ApplyMusicPack(const Entry& mod, const std::string& modFolder) {
    const std::string name = mod->name.value_or("");
    // The callback keeps its own copy of the name and no pointer to the component, so it does not
    // depend on the screen or the entry when it runs.
    auto answer = [name](std::vector<Crooked> songs) {
        auto& library = MusicData::Instance().songLibrary;
        // Songs join the end of the library, so an index a player already holds still names the
        // same song.
        for (auto& song : songs) library.push_back(std::move(song));
        engine::Log::Info("Song library loaded for mod: " + name);
    };
    // An exception thrown during this call is logged here, so one bad pack does not keep the mods
    // after it from being applied.
    try {
        if (mod->crookedNames.empty()) {
            answer({});  // a pack without songs still answers
            return;
        }
        MusicLoad.LoadAll(mod->crookedNames, modFolder, false, answer);
    } catch (const std::exception& e) {
        engine::Log::Error("Exception while loading music pack for mod: " + name + ". Exception: " + e.what());
    }
}

}  // namespace Assets::Script::Mod::MusicPacks
