/*
 * Flips a two-faced switch from its own button. Start hooks the click, and each click changes the
 * state, raises onSlide and then sets the faces. OnDestroy takes the hook away again.
 */
#include "game/shell/SlideSwitch.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/shell/SceneParts.h"

namespace Assets::Script::Utility {

void SlideSwitch::IsEnabled(bool value) {
    if (value == isEnabled_) return;
    isEnabled_ = value;
    // The state is stored before the listeners run, so one that sets the same value again returns
    // at the check above instead of looping.
    onSlide.Invoke(value);
}

void SlideSwitch::ShowFace(std::size_t index, bool shown) {
    if (index < switchs.size() && switchs[index]) switchs[index]->node()->SetActive(shown);
}

void SlideSwitch::ToggleComponentState() {
    IsEnabled(!isEnabled_);
    // The faces read isEnabled_ after the listeners have run, so they show the final state even if
    // a listener changed it.
    ShowFace(0, isEnabled_);
    ShowFace(1, !isEnabled_);
}

void SlideSwitch::Start() {
    auto* button = node()->GetComponent<engine::Button>();
    if (!game::shell::SceneParts::Check("SlideSwitch", {{"Button", button != nullptr}})) return;
    click_ = button->AddListener([this] { ToggleComponentState(); });
}

void SlideSwitch::OnDestroy() {
    // Zero means that nothing was hooked, as when Start found no button.
    if (!click_) return;
    if (auto* button = node()->GetComponent<engine::Button>()) button->RemoveListener(click_);
    click_ = 0;
}

}  // namespace Assets::Script::Utility

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Utility::SlideSwitch, "SlideSwitch")
