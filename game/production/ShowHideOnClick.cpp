#include "game/production/ShowHideOnClick.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/production/ProductionLookup.h"

ENGINE_REGISTER_COMPONENT(ShowHideOnClick)

void ShowHideOnClick::Start() {
    auto* button = node()->GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("ShowHideOnClick: " + node()->name() + " has no button.");
        return;
    }
    button->AddListener([this] { Switch(); });
}

void ShowHideOnClick::Switch() {
    for (const auto& n : hide) ProductionLookup::Show(n, false);
    for (const auto& n : show) ProductionLookup::Show(n, true);
}
