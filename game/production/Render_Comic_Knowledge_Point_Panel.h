#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Text.h"

// The investment panel's title: the comic's name.
class Render_Comic_Knowledge_Point_Panel : public engine::Component {
public:
    engine::ComponentRef<engine::Text> ComicName;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("ComicName", &Render_Comic_Knowledge_Point_Panel::ComicName));
    }

    void OnEnable() override;
    // After a restore: the title names the restored comic.
    void ShowRestored();
};
