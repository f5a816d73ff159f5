#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

class Render_Knowledge_points_input;

// The investment's chapter slider (on this component's own node).
class PutRendering : public engine::Component {
public:
    engine::ComponentRef<engine::Text> world;
    engine::ComponentRef<Render_Knowledge_points_input> render_Knowledge_Points_Input;

    static constexpr auto Fields() {
        return std::make_tuple(
            engine::json::Field("world", &PutRendering::world),
            engine::json::Field("render_Knowledge_Points_Input", &PutRendering::render_Knowledge_Points_Input));
    }

    void Start() override;
    // The slider and its label show the comic's own chapter count when the
    // panel opens, not the last comic's.
    void OnEnable() override;
    void OnDestroy() override;

    void OnSliderChanged(float value);

private:
    engine::ComponentRef<engine::Slider> slider_;
    engine::ListenerHandle handle_ = 0;
};
