/*
 * Copies the current comic's record into the summary's labels and cover whenever the component is
 * enabled. The texts are a snapshot, so a change to the comic while the screen stays open shows
 * only at the next enable.
 */
#include "game/production/RenderFinishInterface.h"

#include <string>

#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/rules/RuleState.h"
#include "game/shell/ScreenPicture.h"
#include "game/shell/ScreenText.h"

ENGINE_REGISTER_COMPONENT(RenderFinishInterface)

void RenderFinishInterface::OnEnable() {
    // Fetched at each enable and not kept in a member, so the summary follows whichever comic is
    // current then.
    const ComicType& comic = RuleState::Comic();
    game::shell::ScreenText::Set(comicName, comic.name);
    game::shell::ScreenText::Set(typeNmae, comic.type.name);
    game::shell::ScreenText::Set(themeName, comic.theme.name);
    game::shell::ScreenText::Set(expressionName, comic.manifestations.name);
    game::shell::ScreenText::Set(spaceName, comic.scale.name);
    game::shell::ScreenText::Set(vol, std::to_string(comic.vol));
    // These two counts and the score come from the comic's e-book, while the volume above is the
    // comic's own.
    game::shell::ScreenText::Set(spectator, std::to_string(comic.e_Book.numberViewers));
    game::shell::ScreenText::Set(subscribe, std::to_string(comic.e_Book.numberSubscribers));
    game::shell::ScreenText::Set(score, engine::NumberText::Float(comic.e_Book.score));
    game::shell::ScreenPicture::Show(comicCover, comic.cover);
}
