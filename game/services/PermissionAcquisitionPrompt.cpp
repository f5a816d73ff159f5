/*
 * Fills the privacy panel with the consent text when it starts, and quits the game when the player
 * disagrees. If the label or the text asset is missing, the error is logged and the label is left
 * unchanged.
 */
#include "game/services/PermissionAcquisitionPrompt.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/shell/Exit.h"

namespace Assets::Script::User_Permissions {

void PermissionAcquisitionPrompt::Start() {
    if (!privacyText) {
        engine::Log::Error("PermissionAcquisitionPrompt: the scene part privacyText is missing.");
        return;
    }
    auto text = engine::Resources::Instance().ReadText(kPrivacyTextAsset);
    if (!text) {
        engine::Log::Error(std::string("Failed to load the privacy text: ") + kPrivacyTextAsset);
        return;
    }
    // The label breaks lines at LF and would draw each CR as a missing glyph.
    std::string shown;
    // The source length is an upper bound, as characters are only dropped: CR LF between two
    // letters makes 4 bytes into 3.
    shown.reserve(text->size());
    for (char c : *text)
        if (c != '\r') shown += c;
    privacyText->SetText(std::move(shown));
}

// The qualified name is needed because inside this class a plain Exit means this method.
void PermissionAcquisitionPrompt::Exit() { Assets::Script::Exit().ExitGame(); }

}  // namespace Assets::Script::User_Permissions

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::User_Permissions::PermissionAcquisitionPrompt,
                             "PermissionAcquisitionPrompt")
ENGINE_BUTTON_METHOD_NAMED(Assets::Script::User_Permissions::PermissionAcquisitionPrompt, Exit,
                           "PermissionAcquisitionPrompt.Exit");
