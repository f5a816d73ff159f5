#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/Text.h"

namespace Assets::Script::Rendering {

// The player card: portrait, name, fans and the five attributes on the radar.
class Render_Gamer_Panel : public engine::Component {
public:
    static constexpr const char* kSeries = "attribute";

    engine::ComponentRef<engine::Image> AvatartImg;
    engine::ComponentRef<engine::Text> NameText;
    engine::ComponentRef<engine::Text> FansText;
    engine::ComponentRef<engine::RadarChart> radarChart;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("AvatartImg", &Render_Gamer_Panel::AvatartImg),
                               engine::json::Field("NameText", &Render_Gamer_Panel::NameText),
                               engine::json::Field("FansText", &Render_Gamer_Panel::FansText),
                               engine::json::Field("radarChart", &Render_Gamer_Panel::radarChart));
    }

    // Fills the card from the player record (the card's open button).
    void RebderGamer();
};

}  // namespace Assets::Script::Rendering
