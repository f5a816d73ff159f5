#include "game/production/Render_Comic_Scores_Info.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "game/production/RoadScreens.h"
#include "game/rules/RuleState.h"

ENGINE_REGISTER_COMPONENT(Render_Comic_Scores_Info)

void Render_Comic_Scores_Info::RenderComicScoresInfo() {
    const ComicType& comic = RuleState::Comic();
    RoadScreens::ShowCover(Covers, comic.cover);
    RoadScreens::SetText(Comic_Name, comic.name);
    RoadScreens::SetText(Comic_Type, comic.type.name);
    RoadScreens::SetText(Comic_Theme, comic.theme.name);
    RoadScreens::SetText(Comic_Vol, std::to_string(comic.vol));
}
