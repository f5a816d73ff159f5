/*
 * Shows the current comic's cover in the new-comic form, swapping it with a prompt text.
 * RenderCover loads the picture from the path in the record, while Update takes it down once that
 * path is empty. Both ways of clearing go through ClearPreview, so picture and prompt change
 * together.
 */
#include "game/production/Render_Cover.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeQuery.h"
#include "engine/ui/Button.h"
#include "game/rules/RuleState.h"
#include "game/shell/ScreenPicture.h"

ENGINE_REGISTER_COMPONENT(Render_Cover)
ENGINE_BUTTON_METHOD(Render_Cover, RenderCover);
ENGINE_BUTTON_METHOD(Render_Cover, InitRnaderCover);

void Render_Cover::RenderCover() {
    const std::string path = RuleState::Comic().cover;
    if (path.empty()) return;
    if (!Cover) {
        engine::Log::Error("Render_Cover: the preview image is missing.");
        return;
    }
    // On a failed load the earlier picture and the prompt stay as they were.
    const engine::Sprite picture = game::shell::ScreenPicture::Load(path);
    if (!picture) return;  // the loader has said which
    Cover->SetSprite(picture);
    engine::NodeQuery::Show(PromptText, false);
}

void Render_Cover::Update() {
    if (Cover && Cover->sprite && RuleState::Comic().cover.empty()) ClearPreview();
}

void Render_Cover::ClearPreview() {
    if (Cover) Cover->SetSprite(nullptr);
    engine::NodeQuery::Show(PromptText, true);
}

void Render_Cover::InitRnaderCover() {
    ClearPreview();
    engine::Console::WriteLine("点击了");
}
