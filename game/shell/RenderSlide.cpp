#include "game/shell/RenderSlide.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/shell/SceneParts.h"

namespace Assets::Script::Rendering {

void RenderSlide::Start() {
    if (!game::shell::SceneParts::Check(
            "RenderSlide", {{"slideSwitch", static_cast<bool>(slideSwitch)}, {"text", static_cast<bool>(text)}}))
        return;
    listener_ = slideSwitch->onSlide.AddListener([this](bool on) {
        if (text) text->SetText(on ? "已启用" : "已禁用");
    });
}

void RenderSlide::OnDestroy() {
    // The switch may outlive the label (or go first, taking its list along).
    if (slideSwitch && listener_) slideSwitch->onSlide.RemoveListener(listener_);
    listener_.reset();
}

}  // namespace Assets::Script::Rendering

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Rendering::RenderSlide, "RenderSlide")
