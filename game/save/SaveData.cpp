#include "game/save/SaveData.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instance.h"
#include "engine/scene/SceneManager.h"
#include "game/save/LoadManger.h"
#include "game/save/RenderMainMenuLoadSave.h"

namespace Assets::Script::Save {

namespace {

// A slot load needs the hub's slot loader; a hub built without it (its part
// left out of a broken layout) would open with no game. The player stays on
// the main menu with the scene's notice, and the request goes with the load.
[[maybe_unused]] const bool kHubNeedsItsLoader = [] {
    engine::SceneManager::AddSceneCheck([](const std::string& name, const engine::Node& root) -> std::string {
        if (name != RenderMainMenuLoadSave::kHubScene) return "";
        auto* request = engine::SceneManager::FindComponent<SaveData>();
        if (!request || !request->IsLoadSave) return "";
        if (engine::SceneManager::FindIn<LoadManger>(root)) return "";
        request->IsLoadSave = false;
        return "a slot is to be loaded and the hub has no slot loader (LoadManger)";
    });
    return true;
}();

}  // namespace

SaveData& SaveData::Instance() { return engine::Instance<SaveData>("SaveData"); }

void SaveData::Awake() { engine::ClaimInstance(*this); }

}  // namespace Assets::Script::Save

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Save::SaveData, "SaveData")
