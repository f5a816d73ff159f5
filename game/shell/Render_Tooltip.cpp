/*
 * Shows a hint in two steps: RenderTooltip checks the label and starts a routine, which sets the
 * text, waits and then plays the animator on the same node.
 */
#include "game/shell/Render_Tooltip.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "game/shell/SceneParts.h"

namespace Assets::Script::Rendering {

void Render_Tooltip::RenderTooltip(const std::string& text) {
    if (!game::shell::SceneParts::Check("Render_Tooltip", {{"TooltipText", static_cast<bool>(TooltipText)}})) return;
    StartRoutine(TooltipRoutine(text));
}

// Takes the text by value so that the coroutine frame owns it; a reference to the caller's string
// could dangle once the routine is suspended.
engine::Routine Render_Tooltip::TooltipRoutine(std::string text) {
    TooltipText->SetText(std::move(text));
    co_await engine::Wait(kDelaySeconds);
    // Looked up after the wait, so a missing animator is logged late and the text has been set
    // regardless.
    if (auto* animator = node()->GetComponent<engine::Animator>()) animator->Play();
    else engine::Log::Error(game::shell::SceneParts::MissingText("Render_Tooltip", "Animator"));
}

void Render_Tooltip::CloseTooltip() { node()->SetActive(false); }

}  // namespace Assets::Script::Rendering

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Rendering::Render_Tooltip, "Render_Tooltip")
ENGINE_BUTTON_METHOD_TEXT_NAMED(Assets::Script::Rendering::Render_Tooltip, RenderTooltip,
                                "Render_Tooltip.RenderTooltip");
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::Rendering::Render_Tooltip, CloseTooltip, "Render_Tooltip.CloseTooltip");
