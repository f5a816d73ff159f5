/*
 * Stores each listener's handle beside its button, so removal takes back just those listeners and
 * skips buttons that are gone.
 */
#include "game/rules/ButtonBindings.h"

bool ButtonBindings::Add(const engine::ComponentRef<engine::Button>& button, std::function<void()> listener) {
    if (!button) return false;
    bound_.emplace_back(button, button->AddListener(std::move(listener)));
    return true;
}

void ButtonBindings::RemoveAll() {
    for (auto& [button, handle] : bound_)
        if (button) button->RemoveListener(handle);
    bound_.clear();
}
