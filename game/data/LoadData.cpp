/*
 * Reads the shipped tables, pictures and music packs into the holders named by Targets. Run drives
 * five guarded steps whose order matters: the tables come first because the logo lists follow
 * their rows, and the pictures come before the assistants, which take their portraits from
 * cutePets_. Tables go through LoadWhole or LoadMappingTable, pictures through Fetch and its
 * per-pass cache, and songs through MusicLoad. Start adds the once-per-process check on top of
 * Run.
 */
#include "game/data/LoadData.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/data/Convert_images.h"
#include "game/data/TableChecks.h"

namespace {

constexpr const char* TYPE_PAIRING_PATH = "Data/TypePairing";
constexpr const char* SCALE_PAIRING_PATH = "Data/ScalePairing";
constexpr const char* MAPPING_TABLE_PATH = "Data/MappingTables";
constexpr const char* TERRACE_PATH = "Data/Terrace";
constexpr const char* MEDIA_PATH = "Data/Media";
constexpr const char* REVIEW_COMMENT_PATH = "Data/ReviewComments";
constexpr const char* AUDIENCE_REVIEWS = "Data/AudienceReviews";
constexpr const char* LITTLE_ASSISTANT_PATH = "Data/LittleAssistant";
constexpr const char* INCREASE_VALUE_PATH = "Data/IncreaseValue";
constexpr const char* PUBLISHING_HOUSE_PATH = "Data/PublishingHouse";
constexpr const char* PLAYEGAME_PATH = "Data/PlayGame";
constexpr const char* FORBIDDEN_WORDS_PATH = "Data/Forbidden words";
constexpr const char* COVER_PATH = "Books/Cover";
constexpr const char* AVATAR_PATH = "Role/Avatar";
constexpr const char* CHARACTERSRUN_PATH = "CharactersRun";
constexpr const char* CUTE_PETS_PATH = "CutePets";
constexpr const char* HOURSICONS_PATH = "HoursIcons";
constexpr const char* HOME_PATH = "Home";
constexpr const char* MUSIC_PACKS_PATH = "Music packs";

// Shared by every loader in the process; Start sets it, while a direct call to Run leaves it
// alone.
std::atomic<bool> g_passRan{false};

using Assets::Script::Utility::Convert_images;
using Texture = ResourceManager::Texture;

}  // namespace

// Targets holds references, so the holders behind it must outlive the loader that uses them.
LoadData::Targets LoadData::Targets::Shared() {
    return Targets{JsonData::Instance(),
                   ImageData::Instance(),
                   Assets::Script::Gamer::AvatarData::Instance(),
                   Assets::Script::Publishing_house::PublishingHouseData::Instance(),
                   Assets::Script::Little_Assistant::Instance(),
                   Assets::Script::Mod::MusicPacks::MusicData::Instance()};
}

LoadData::LoadData() = default;

// The address of the store is kept, so the store must outlive this loader. Passing targets here
// also keeps Run from looking up the shared holders.
LoadData::LoadData(const engine::Resources& store, Targets targets)
    : MusicLoad(store), store_(&store), resources_(store), targets_(targets) {}

// True from the moment Start claims the pass, so it does not tell that the pass has finished or
// that its steps succeeded.
bool LoadData::HasRunThisProcess() { return g_passRan.load(); }

void LoadData::Start() {
    // exchange sets the flag and returns its old value in one step, so of several callers exactly
    // one sees false and goes on.
    if (g_passRan.exchange(true)) return;  // a later scene carrying a loader changes nothing
    Run();
}

void LoadData::Run() {
    // Only a loader made without targets gets here with none; it then keeps the shared ones for
    // later runs.
    if (!targets_) targets_.emplace(Targets::Shared());
    // Dropped first, so if the picture step fails the assistants are not given portraits from an
    // earlier run.
    cutePets_.clear();
    // Each step has its own guard, so an exception ends that step alone and the later ones still
    // run with whatever was filled in.
    engine::RunGuarded("LoadJsonData", [&] { LoadJsonData(); });
    engine::RunGuarded("LoadIamgePath", [&] { LoadIamgePath(); });
    engine::RunGuarded("LoadLittleAssistantInfo", [&] { LoadLittleAssistantInfo(); });
    engine::RunGuarded("LoadMusicPacks", [&] { LoadMusicPacks(); });
    engine::RunGuarded("LoadPlayeGame", [&] { LoadPlayeGame(); });
    // The cache lasts for one pass: another Run fetches the pictures again, and sprites already
    // placed in the lists hold their own references.
    images_.clear();
}

Texture LoadData::Fetch(const std::string& path) {
    // The test is for the key, not for a picture, so a path stored with a null texture is also
    // answered from here and not fetched again.
    if (auto it = images_.find(path); it != images_.end()) return it->second;
    return images_[path] = resources_.LoadCoverImage(path);
}

// Fills a target from the entire document at path. When no value arrives, the target keeps its
// previous contents and the failure is logged.
template <class T>
void LoadData::LoadWhole(const char* path, T& target) {
    resources_.StartLoading<T>(ResourceType::Json, path, [&](std::optional<T> value) {
        if (value) target = std::move(*value);
        else engine::Log::Error("Failed to load JSON data.");
    });
}

// Like LoadWhole, but takes the list under one key, so several tables can share a file. Each key
// loads or fails separately: without "Themes", "Types" from the same file is still filled.
template <class T>
void LoadData::LoadMappingTable(const char* key, const char* path, std::vector<T>& target) {
    resources_.StartLoading<std::vector<T>>(ResourceType::Json, path, key, [&](std::optional<std::vector<T>> value) {
        if (value) target = std::move(*value);
        else engine::Log::Error("Failed to load types JSON data.");
    });
}

void LoadData::LoadJsonData() {
    // A reference into the target holder, so the loads below write straight into it.
    JsonData& j = targets_->json;
    LoadWhole(TYPE_PAIRING_PATH, j.TypePairings);
    LoadWhole(SCALE_PAIRING_PATH, j.ScalePairs);
    LoadMappingTable("Types", MAPPING_TABLE_PATH, j.TypesMappingTables);
    LoadMappingTable("Themes", MAPPING_TABLE_PATH, j.ThemeMappingTables);
    LoadMappingTable("Manifestations", MAPPING_TABLE_PATH, j.ManifestationsMappingTables);
    LoadMappingTable("Scale", MAPPING_TABLE_PATH, j.ScaleMappingTables);
    LoadWhole(TERRACE_PATH, j.Terraces);                                  // LoadTerrace
    LoadWhole(PUBLISHING_HOUSE_PATH, targets_->houses.publishingHouses);  // LoadPublishingHouse
    // LoadMedia
    LoadMappingTable("Auditors", MEDIA_PATH, j.Auditors);
    LoadMappingTable("ComicMedia", MEDIA_PATH, j.ComicMedias);
    LoadMappingTable("AnimeMedia", MEDIA_PATH, j.AnimeMedias);
    LoadMappingTable("TV_DramaMedia", MEDIA_PATH, j.TV_DramaMedias);
    LoadMappingTable("FilmMedia", MEDIA_PATH, j.FilmMedias);
    // LoadReviews
    LoadMappingTable("NegativeReviews", REVIEW_COMMENT_PATH, j.ReviewComments_NegativeReviews);
    LoadMappingTable("NeutralEvaluation", REVIEW_COMMENT_PATH, j.ReviewComments_NeutralEvaluation);
    LoadMappingTable("PositiveReviews", REVIEW_COMMENT_PATH, j.ReviewComments_PositiveReviews);
    // These three keys are the same as for the review comments above; only the path tells the two
    // groups apart.
    LoadMappingTable("NegativeReviews", AUDIENCE_REVIEWS, j.AudienceReviews_NegativeReviews);
    LoadMappingTable("NeutralEvaluation", AUDIENCE_REVIEWS, j.AudienceReviews_NeutralEvaluation);
    LoadMappingTable("PositiveReviews", AUDIENCE_REVIEWS, j.AudienceReviews_PositiveReviews);
    // LoadIncreaseValue
    LoadMappingTable("Read", INCREASE_VALUE_PATH, j.Reads);
    LoadMappingTable("Learn", INCREASE_VALUE_PATH, j.Learns);
    LoadMappingTable("Orders", INCREASE_VALUE_PATH, j.Orders);
    // LoadForbiddenWords
    resources_.StartLoading<JsonData::ForbiddenWords>(ResourceType::Json, FORBIDDEN_WORDS_PATH,
                                                      [&](std::optional<JsonData::ForbiddenWords> words) {
                                                          if (words) j.forbiddenWords = std::move(*words);
                                                          else engine::Log::Error("Failed to load JSON data.");
                                                      });
    // Has to come after every load above, since it is handed the filled tables and the publishing
    // houses together.
    TableChecks::Run(j, targets_->houses);  // before the logos, which follow the rows kept
}

// Builds the path of each image listed under a folder: an entry named "a" in "Home" becomes
// "Home/a". Nothing is loaded here, so the avatar and cover lists can hold paths alone.
std::vector<std::string> LoadData::GetTargetPath(const std::string& path) const {
    std::vector<std::string> paths;
    for (const engine::AssetEntry* e : resources_.Store().List(path, engine::AssetKind::Image))
        paths.push_back(path + "/" + e->name);
    return paths;
}

// Adds exactly one sprite for each path, in order. Two rows naming the same logo share one fetch
// through the cache.
void LoadData::LoadLogos(const std::vector<std::string>& paths, std::vector<engine::Sprite>& target) {
    for (const auto& path : paths) {
        Texture texture = Fetch(path);
        // A missing logo keeps its row's place, so logo i stays the logo of row i.
        target.push_back(texture ? Convert_images::CreateSpriteFromTexture(texture) : engine::PlaceholderSprite());
    }
}

std::vector<engine::Sprite> LoadData::LoadFolderSprites(const std::string& folder) {
    std::vector<Texture> textures;
    for (const auto& path : GetTargetPath(folder)) textures.push_back(Fetch(path));
    // Done before the conversion, which throws on a missing texture: one bad file would otherwise
    // lose the whole folder's list.
    for (auto& t : textures)
        if (!t) t = engine::PlaceholderSprite();  // positions in these folders carry meaning
    return Convert_images::CreateSpriteFromTextureList(textures);
}

// Avatars and covers are stored as paths, while logos and the other folders become sprites. The
// logo lists are built from the table rows as they stand now, so the JSON step must have run.
void LoadData::LoadIamgePath() {
    ImageData& images = targets_->images;
    targets_->avatars.AvatarList = GetTargetPath(AVATAR_PATH);  // LoadAvatar
    images.Cover = GetTargetPath(COVER_PATH);                   // LoadCover

    std::vector<std::string> logos;
    for (const auto& t : targets_->json.Terraces) logos.push_back(t.img);
    LoadLogos(logos, images.Terrace);  // LoadTerraceImg
    // The list of paths is reused, so the terrace entries must go or the publishing houses would
    // get them too.
    logos.clear();
    for (const auto& h : targets_->houses.publishingHouses) logos.push_back(h.logo);
    LoadLogos(logos, targets_->houses.publishingHouseLogos);  // LoadPublishingHouseImg

    images.CharactersRun = LoadFolderSprites(CHARACTERSRUN_PATH);
    // Kept in the member as well as in the image holder, because LoadLittleAssistantInfo needs the
    // same portraits in the next step.
    cutePets_ = LoadFolderSprites(CUTE_PETS_PATH);
    images.LittleAssistant_VerticalPainting = cutePets_;
    images.HoursIcons = LoadFolderSprites(HOURSICONS_PATH);
    images.Home = LoadFolderSprites(HOME_PATH);
}

// Sets both halves, the table rows and the portraits, before CreateLittleAssistant joins them. If
// the table fails to load, the join still runs on the rows already in the holder.
void LoadData::LoadLittleAssistantInfo() {
    auto& assistants = targets_->assistants;
    LoadMappingTable("LittleAssistant", LITTLE_ASSISTANT_PATH, assistants.little_Assistants);
    assistants.little_AssistantsImg = cutePets_;
    // Caught here so that the log names the join as what failed; other exceptions from this step
    // go to the guard in Run.
    try {
        assistants.CreateLittleAssistant();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Failed to join the little assistants with their portraits: ") + e.what());
    }
}

// Reads each text entry in the packs folder as a pack description, then loads the songs it lists
// and appends them to the shared library.
void LoadData::LoadMusicPacks() {
    using Assets::Script::Mod::MusicPacks::Crooked;
    using Assets::Script::Mod::MusicPacks::ModOption;
    for (const engine::AssetEntry* entry : resources_.Store().List(MUSIC_PACKS_PATH, engine::AssetKind::Text)) {
        // Made anew for each entry, so a pack that fails to load cannot pick up the description of
        // the one before it.
        std::optional<ModOption> option;
        resources_.StartLoading<ModOption>(ResourceType::Json, entry->path,
                                           [&](std::optional<ModOption> o) { option = std::move(o); });
        // The name is optional in the description but needed here, because it forms the folder the
        // songs are loaded from.
        if (!option || !option->name) {
            engine::Log::Error("Failed to read music pack: " + entry->path);
            continue;  // the next pack still loads
        }
        const std::string name = *option->name;
        auto& library = targets_->music.songLibrary;
        // A pack named "Demo" has its songs looked up under "Music packs/Demo", whatever its
        // description file is called.
        MusicLoad.LoadAll(option->crookedNames, std::string(MUSIC_PACKS_PATH) + "/" + name, true,
                          [&library, name](std::vector<Crooked> songs) {
                              engine::Log::Info(std::to_string(songs.size()));
                              // Appends, so the songs of several packs gather in one library in
                              // the order the packs deliver them.
                              for (auto& s : songs) library.push_back(std::move(s));
                              engine::Log::Info("Song library loaded for mod: " + name);
                          });
    }
}

// A step of its own, so an exception while reading this table cannot cut short the other tables in
// LoadJsonData.
void LoadData::LoadPlayeGame() { LoadWhole(PLAYEGAME_PATH, targets_->json.PlayerGamerDatas); }

ENGINE_REGISTER_COMPONENT(LoadData)
