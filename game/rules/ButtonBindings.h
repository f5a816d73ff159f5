#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

// Click listeners a component adds at run time, so it can take back exactly
// the ones it added.
class ButtonBindings {
public:
    // False, without binding, when the button is gone.
    bool Add(const engine::ComponentRef<engine::Button>& button, std::function<void()> listener);
    void RemoveAll();
    std::size_t Count() const { return bound_.size(); }

private:
    std::vector<std::pair<engine::ComponentRef<engine::Button>, engine::ListenerHandle>> bound_;
};
