#include "game/production/RenderFinishInterface.h"

#include <string>

#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/production/RoadScreens.h"
#include "game/rules/RuleState.h"

ENGINE_REGISTER_COMPONENT(RenderFinishInterface)

void RenderFinishInterface::OnEnable() {
    const ComicType& comic = RuleState::Comic();
    RoadScreens::SetText(comicName, comic.name);
    RoadScreens::SetText(typeNmae, comic.type.name);
    RoadScreens::SetText(themeName, comic.theme.name);
    RoadScreens::SetText(expressionName, comic.manifestations.name);
    RoadScreens::SetText(spaceName, comic.scale.name);
    RoadScreens::SetText(vol, std::to_string(comic.vol));
    RoadScreens::SetText(spectator, std::to_string(comic.e_Book.numberViewers));
    RoadScreens::SetText(subscribe, std::to_string(comic.e_Book.numberSubscribers));
    RoadScreens::SetText(score, engine::NumberText::Float(comic.e_Book.score));
    RoadScreens::ShowCover(comicCover, comic.cover);
}
