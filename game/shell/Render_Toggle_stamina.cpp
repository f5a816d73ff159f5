#include "game/shell/Render_Toggle_stamina.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/shell/SceneParts.h"
#include "game/state/RestoreNotice.h"
#include "game/time/TimerManager.h"

namespace Assets::Script::Rendering {

void Render_Toggle_stamina::Awake() {
    gameTimer = &TimerManager::Instance();
    // A restore removes any recovery, so the switch shows work again.
    game::state::RestoreNotice::Listen(LifeToken(), [this] { ShowWorking(); });
}

void Render_Toggle_stamina::Start() {
    const bool twoFaces = images.size() >= 2 && images[0] && images[1];
    ready_ = game::shell::SceneParts::Check("Render_Toggle_stamina", {{"images", twoFaces}});
    // The stage label belongs to the production panel; without one the
    // switch still works and treats the comic as not yet publishing.
    if (ready_ && !startText)
        engine::Log::Warning(game::shell::SceneParts::MissingText("Render_Toggle_stamina", "startText"));
}

void Render_Toggle_stamina::ShowFace(std::size_t shown, std::size_t hidden) {
    if (auto* n = images[hidden]->node()) n->SetActive(false);
    if (auto* n = images[shown]->node()) n->SetActive(true);
}

void Render_Toggle_stamina::RenderToggleStamina() {
    if (!ready_ || !images[0] || !images[1]) return;
    if (toggleIndex == 0) {
        toggleIndex = 1;
        ShowFace(1, 0);
        game::rules::ComicProduction::PauseOutline(*gameTimer);
        physical.AutomaticRecovery(nullptr);
        return;
    }
    toggleIndex = 0;
    ShowFace(0, 1);
    // Back to work ends any recovery, a forced rest of the serial's too, and
    // whoever waited for it (the serial) goes on now.
    physical.EndAutomaticRecovery();
    if (!(startText && startText->text() == kPublishingStage)) game::rules::ComicProduction::ResumeOutline(*gameTimer);
}

void Render_Toggle_stamina::ShowWorking() {
    toggleIndex = 0;
    if (images.size() >= 2 && images[0] && images[1]) ShowFace(0, 1);
}

void Render_Toggle_stamina::OnDestroy() {
    // No recovery runs on once the hub is gone.
    if (gameTimer && gameTimer->IsTimerExist(::Physical::kRecoveryTimer)) {
        gameTimer->StopTimer(::Physical::kRecoveryTimer);
        gameTimer->UnregisterTimer(::Physical::kRecoveryTimer);
    }
}

}  // namespace Assets::Script::Rendering

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Rendering::Render_Toggle_stamina, "Render_Toggle_stamina")
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::Rendering::Render_Toggle_stamina, RenderToggleStamina,
                           "Render_Toggle_stamina.RenderToggleStamina");
