/*
 * Declares a component that keeps no comic data itself: Fields binds its widgets by name, and a
 * call to RenderComicScoresInfo fills them from the current record.
 */
#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The rating panel's header: the comic's cover, name, type, theme and volume.
class Render_Comic_Scores_Info : public engine::Component {
public:
    engine::ComponentRef<engine::Image> Covers;
    engine::ComponentRef<engine::Text> Comic_Name;
    engine::ComponentRef<engine::Text> Comic_Type;
    engine::ComponentRef<engine::Text> Comic_Theme;
    engine::ComponentRef<engine::Text> Comic_Vol;

    // Pairs each key string with the widget member it fills; a widget left out here is not bound
    // through this table.
    static constexpr auto Fields() {
        using engine::json::Field;
        using T = Render_Comic_Scores_Info;
        return std::make_tuple(Field("Covers", &T::Covers), Field("Comic_Name", &T::Comic_Name),
                               Field("Comic_Type", &T::Comic_Type), Field("Comic_Theme", &T::Comic_Theme),
                               Field("Comic_Vol", &T::Comic_Vol));
    }

    void RenderComicScoresInfo();
};
