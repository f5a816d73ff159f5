/*
 * Titles the panel with the current comic's name, read afresh from RuleState when enabled or when
 * ShowRestored is called.
 */
#include "game/production/Render_Comic_Knowledge_Point_Panel.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/rules/RuleState.h"

ENGINE_REGISTER_COMPONENT(Render_Comic_Knowledge_Point_Panel)

void Render_Comic_Knowledge_Point_Panel::OnEnable() { ShowRestored(); }

void Render_Comic_Knowledge_Point_Panel::ShowRestored() {
    if (ComicName) ComicName->SetText(RuleState::Comic().name);
}
