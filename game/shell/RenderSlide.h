#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Text.h"
#include "game/shell/SlideSwitch.h"

namespace Assets::Script::Rendering {

// A label that follows a slide switch: "已启用" on, "已禁用" off. It writes
// nothing before the first change.
class RenderSlide : public engine::Component {
public:
    engine::ComponentRef<Utility::SlideSwitch> slideSwitch;
    engine::ComponentRef<engine::Text> text;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("slideSwitch", &RenderSlide::slideSwitch),
                               engine::json::Field("text", &RenderSlide::text));
    }

    void Start() override;
    void OnDestroy() override;

private:
    Utility::EventManager<bool>::Handle listener_;
};

}  // namespace Assets::Script::Rendering
