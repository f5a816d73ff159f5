#pragma once
#include <string>
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Text.h"

namespace Assets::Script::Rendering {

// A hint bubble: shows its text at once and plays its own default clip 3 s
// later. Closing it during the wait ends the wait, so the clip never plays.
class Render_Tooltip : public engine::Component {
public:
    static constexpr double kDelaySeconds = 3.0;

    engine::ComponentRef<engine::Text> TooltipText;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("TooltipText", &Render_Tooltip::TooltipText));
    }

    // Started by the scene (a button binding); the tooltip must be shown.
    void RenderTooltip(const std::string& text);
    void CloseTooltip();

private:
    engine::Routine TooltipRoutine(std::string text);
};

}  // namespace Assets::Script::Rendering
