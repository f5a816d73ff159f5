/*
 * Copies the current comic's cover, name, type, theme and volume from RuleState into the header's
 * widgets in one pass. The class has no per-frame update, so a comic that changes later needs
 * another call.
 */
#include "game/production/Render_Comic_Scores_Info.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "game/rules/RuleState.h"
#include "game/shell/ScreenPicture.h"
#include "game/shell/ScreenText.h"

ENGINE_REGISTER_COMPONENT(Render_Comic_Scores_Info)

void Render_Comic_Scores_Info::RenderComicScoresInfo() {
    const ComicType& comic = RuleState::Comic();
    game::shell::ScreenPicture::Show(Covers, comic.cover);
    game::shell::ScreenText::Set(Comic_Name, comic.name);
    game::shell::ScreenText::Set(Comic_Type, comic.type.name);
    game::shell::ScreenText::Set(Comic_Theme, comic.theme.name);
    game::shell::ScreenText::Set(Comic_Vol, std::to_string(comic.vol));
}
