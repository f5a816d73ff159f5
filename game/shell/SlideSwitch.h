#pragma once
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "game/state/EventManager.h"

namespace Assets::Script::Utility {

// An on/off switch on its own button with two faces: switchs[0] shows when
// on, switchs[1] when off. Every change of IsEnabled raises onSlide; a click
// flips it and then swaps the faces. Starts off.
class SlideSwitch : public engine::Component {
public:
    EventManager<bool> onSlide;
    std::vector<engine::ComponentRef<engine::Image>> switchs;

    static constexpr auto Fields() { return std::make_tuple(engine::json::Field("switchs", &SlideSwitch::switchs)); }

    bool IsEnabled() const { return isEnabled_; }
    // From code: raises onSlide on a change, leaves the faces alone.
    void IsEnabled(bool value);

    void ToggleComponentState();

    void Start() override;
    void OnDestroy() override;

private:
    void ShowFace(std::size_t index, bool shown);

    bool isEnabled_ = false;
    engine::ListenerHandle click_ = 0;
};

}  // namespace Assets::Script::Utility
