#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Assets::Script::Utility {

// Sets the canvas scaler's reference resolution to the actual screen size
// when the scene starts.
class SetUiScalerResolution : public engine::Component {
public:
    engine::NodeRef mainCanvas;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("mainCanvas", &SetUiScalerResolution::mainCanvas));
    }

    void Start() override;

    // The window's size in pixels; the reference canvas when there is no window (headless).
    static void ScreenSize(int& width, int& height);
};

}  // namespace Assets::Script::Utility
