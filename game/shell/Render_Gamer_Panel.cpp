/*
 * Copies the player record held by GamerData into the card's widgets when the bound button method
 * runs. Nothing here watches the record, so a later change needs another call.
 */
#include "game/shell/Render_Gamer_Panel.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/shell/SceneParts.h"
#include "game/shell/ScreenPicture.h"
#include "game/state/GamerData.h"

namespace Assets::Script::Rendering {

void Render_Gamer_Panel::RebderGamer() {
    // The four parts are checked before the first write, so a card that lacks one is left as it
    // was, not half filled.
    if (!game::shell::SceneParts::Check("Render_Gamer_Panel", {{"AvatartImg", static_cast<bool>(AvatartImg)},
                                                               {"NameText", static_cast<bool>(NameText)},
                                                               {"FansText", static_cast<bool>(FansText)},
                                                               {"radarChart", static_cast<bool>(radarChart)}}))
        return;
    const auto& game = GamerData::Instance().Game;
    // A portrait that does not load (logged by the loader) keeps the card's picture.
    game::shell::ScreenPicture::Show(AvatartImg, game.Avatar);
    NameText->SetText(game.Name);
    FansText->SetText(std::to_string(game.Fans));
    // An attribute's position in the record is its index on the chart, so the two orders must
    // agree: a value of 70 at position 2 becomes SetValue(kSeries, 2, 70.0).
    for (std::size_t i = 0; i < game.Attributes.size(); ++i)
        radarChart->SetValue(kSeries, static_cast<int>(i), static_cast<double>(game.Attributes[i].value));
}

}  // namespace Assets::Script::Rendering

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Rendering::Render_Gamer_Panel, "Render_Gamer_Panel")
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::Rendering::Render_Gamer_Panel, RebderGamer,
                           "Render_Gamer_Panel.RebderGamer");
