#pragma once
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"

// A button that opens or closes panels: on click it shows `show` and hides
// `hide` (a prompt's close button, the phone button).
class ShowHideOnClick : public engine::Component {
public:
    std::vector<engine::NodeRef> show;
    std::vector<engine::NodeRef> hide;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("show", &ShowHideOnClick::show),
                               engine::json::Field("hide", &ShowHideOnClick::hide));
    }

    void Start() override;
    void Switch();
};
