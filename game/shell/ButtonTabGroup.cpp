/*
 * Switches between pages with a row of buttons matched to them by position. Start gives each
 * button that is set a listener calling Select, and OnDestroy takes the listeners off again. No
 * chosen index is stored; the choice shows only in the active page and the button tints.
 */
#include "game/shell/ButtonTabGroup.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace Assets::Script::Utility {

namespace {
void Tint(const engine::ComponentRef<engine::Button>& button, const engine::Color& color) {
    if (!button) return;
    if (auto* image = button->node()->GetComponent<engine::Image>()) image->SetColor(color);
}
}  // namespace

void ButtonTabGroup::Start() {
    // Lists of unequal length wire no button at all, since a position could then lack its partner.
    if (buttons.size() != pages.size()) {
        engine::Log::Error("ButtonTabGroup: the number of buttons and pages must be the same (" +
                           std::to_string(buttons.size()) + " buttons, " + std::to_string(pages.size()) + " pages).");
        return;
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        wired_.emplace_back(buttons[i], buttons[i]->AddListener([this, i] { Select(i); }));
    }
}

// The listeners capture this, so they must not outlive the component.
void ButtonTabGroup::OnDestroy() {
    for (auto& [button, handle] : wired_)
        if (button) button->RemoveListener(handle);
    wired_.clear();
}

void ButtonTabGroup::Select(std::size_t index) {
    // An index out of range leaves the current page and tints untouched.
    if (index >= pages.size()) return;
    for (std::size_t j = 0; j < pages.size(); ++j) {
        if (pages[j]) pages[j]->SetActive(false);
        if (j < buttons.size()) Tint(buttons[j], engine::Color::White());
    }
    // Comes after the loop, which has just hidden this page and whitened its button with the rest.
    if (pages[index]) pages[index]->SetActive(true);
    if (index < buttons.size()) Tint(buttons[index], myColor);
}

}  // namespace Assets::Script::Utility

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Utility::ButtonTabGroup, "ButtonTabGroup")
