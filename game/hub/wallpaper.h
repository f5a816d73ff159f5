#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Assets::Script::app {

// The phone's wallpaper picker: a thumbnail press chooses, confirm puts the
// chosen picture on the phone.
class wallpaper : public engine::Component {
public:
    engine::ComponentRef<engine::Image> targetImage;
    std::vector<engine::ComponentRef<engine::Button>> selectWallpaper;
    engine::ComponentRef<engine::Button> Confim;
    int32_t index = 0;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::make_tuple(Field("targetImage", &wallpaper::targetImage),
                               Field("selectWallpaper", &wallpaper::selectWallpaper),
                               Field("Confim", &wallpaper::Confim));
    }

    void Start() override;
    // Puts the chosen thumbnail's picture on the phone.
    void Apply();
};

}  // namespace Assets::Script::app
