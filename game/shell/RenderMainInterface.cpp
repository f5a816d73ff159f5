/*
 * Shows the home picture and, when a slot load was requested, runs it behind an overlay. Start
 * first draws from the current player record, then takes the request and hands its path to a
 * coroutine. The notice set up in Awake draws the picture again after a restore, as the restored
 * player may be of the other sex.
 */
#include "game/shell/RenderMainInterface.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/shell/SceneParts.h"
#include "game/state/GamerData.h"
#include "game/state/ImageData.h"
#include "game/state/RestoreNotice.h"

namespace Assets::Script::Rendering {

void RenderMainInterface::Awake() {
    game::state::RestoreNotice::Listen(LifeToken(), [this] { ShowHomePicture(); });
}

void RenderMainInterface::Start() {
    ShowHomePicture();
    if (!LoadManger) {
        // Without a slot loader in the hub there is nothing to restore from.
        engine::Log::Warning(game::shell::SceneParts::MissingText("RenderMainInterface", "LoadManger"));
        return;
    }
    auto request = LoadManger->TakeLoadRequest();
    // No request means there is no slot to restore: the picture already drawn stands and no
    // overlay appears.
    if (!request) return;
    if (!game::shell::SceneParts::Check("RenderMainInterface", {{"LoadAnimation", static_cast<bool>(LoadAnimation)}}))
        return;
    StartRoutine(LoadGamerData(*request));
}

void RenderMainInterface::ShowHomePicture() {
    const Sex sex = GamerData::Instance().Game.Sex;
    const std::string sexName = sex == Sex::Woman ? "Woman"
                                : sex == Sex::Man ? "Man"
                                                  : std::to_string(static_cast<int>(sex));
    engine::Log::Info("玩家性别：" + sexName);
    auto* image = node()->GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Error(game::shell::SceneParts::MissingText("RenderMainInterface", "Image"));
        return;
    }
    const auto& home = ImageData::Instance().Home;
    // An unknown sex gets home.size(), which the test below rejects. The same test covers a short
    // list: with one picture, Woman gives 1, and 1 < 1 fails, so the present sprite stays.
    const std::size_t index = sex == Sex::Man ? 0 : sex == Sex::Woman ? 1 : home.size();
    if (index < home.size() && home[index]) image->SetSprite(home[index]);
}

// The path is taken by value so that the coroutine owns its copy; the request in Start is gone
// before the wait ends.
engine::Routine RenderMainInterface::LoadGamerData(std::string dataPath) {
    LoadAnimation->SetActive(true);
    // The restore is done before the wait; the wait only keeps the overlay up.
    LoadManger->LoadSubassembly(dataPath);
    co_await engine::Wait(kOverlaySeconds);
    if (LoadAnimation) LoadAnimation->SetActive(false);
}

}  // namespace Assets::Script::Rendering

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Rendering::RenderMainInterface, "RenderMainInterface")
