/*
 * Keeps the player's roleWorkStatus and the tint of two buttons in step. Start binds the clicks, a
 * click writes the status and then recolours, and a restore notice recolours from the stored
 * status without writing it. Choose does the colouring for all of these paths.
 */
#include "game/rules/SelectEffortLevel.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/rules/RuleState.h"
#include "game/state/RestoreNotice.h"

ENGINE_REGISTER_COMPONENT(SelectEffortLevel)

void SelectEffortLevel::Awake() {
    game::state::RestoreNotice::Listen(LifeToken(), [this] { ShowRestored(); });
}

void SelectEffortLevel::Start() {
    // With fewer than two entries nothing is bound or tinted here.
    if (selects.size() < 2) {
        engine::Log::Error("SelectEffortLevel: needs two buttons in selects.");
        return;
    }
    bindings_.Add(selects[0], [this] { SelectLetItRot(); });
    bindings_.Add(selects[1], [this] { SelectFortItRot(); });
    // The hub opens with the level in force marked, leisure for a new game.
    ShowRestored();
}

void SelectEffortLevel::ShowRestored() {
    // Any status other than Assiduous marks the first button.
    Choose(RuleState::Player().roleWorkStatus == Assets::Script::RoleWorkStatus::Assiduous ? 1 : 0);
}

// The click handlers capture this, so they must not outlive the component.
void SelectEffortLevel::OnDestroy() { bindings_.RemoveAll(); }

void SelectEffortLevel::SelectLetItRot() {
    RuleState::Player().roleWorkStatus = Assets::Script::RoleWorkStatus::Leisure;
    Choose(0);
}

void SelectEffortLevel::SelectFortItRot() {
    RuleState::Player().roleWorkStatus = Assets::Script::RoleWorkStatus::Assiduous;
    Choose(1);
}

void SelectEffortLevel::Choose(std::size_t highlighted) {
    // Checks the size again because a restore can reach here even when Start gave up.
    for (std::size_t i = 0; i < 2 && i < selects.size(); ++i) {
        engine::Button* button = selects[i].get();
        engine::Image* image = button ? button->node()->GetComponent<engine::Image>() : nullptr;
        if (!image) {
            engine::Log::Error("SelectEffortLevel: effort button " + std::to_string(i) + " has no image.");
            continue;
        }
        image->SetColor(i == highlighted ? kHighlight : engine::Color::White());
    }
}
