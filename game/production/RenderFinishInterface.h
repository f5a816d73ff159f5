/*
 * Declares the summary screen as a set of references that a layout binds through Fields, and one
 * hook, OnEnable, that writes to them. The component holds no comic data of its own.
 */
#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The finished comic's summary, filled each time it shows.
class RenderFinishInterface : public engine::Component {
public:
    engine::ComponentRef<engine::Text> comicName;
    engine::ComponentRef<engine::Text> typeNmae;
    engine::ComponentRef<engine::Text> themeName;
    engine::ComponentRef<engine::Text> expressionName;
    engine::ComponentRef<engine::Text> spaceName;
    engine::ComponentRef<engine::Text> vol;
    // Takes the e-book's viewer count, as subscribe takes its subscriber count.
    engine::ComponentRef<engine::Text> spectator;
    engine::ComponentRef<engine::Text> subscribe;
    engine::ComponentRef<engine::Text> score;
    engine::ComponentRef<engine::Image> comicCover;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = RenderFinishInterface;
        // Each string is the key a layout binds by, so it has to match the layout letter for
        // letter, typeNmae included. A member can be renamed alone; changing a string means
        // changing the layouts that use it.
        return std::make_tuple(Field("comicName", &T::comicName), Field("typeNmae", &T::typeNmae),
                               Field("themeName", &T::themeName), Field("expressionName", &T::expressionName),
                               Field("spaceName", &T::spaceName), Field("vol", &T::vol),
                               Field("spectator", &T::spectator), Field("subscribe", &T::subscribe),
                               Field("score", &T::score), Field("comicCover", &T::comicCover));
    }

    void OnEnable() override;
};
