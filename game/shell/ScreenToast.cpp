/*
 * Puts a text on a RenderMessage toast list that is found by scene search, through a node
 * reference or by a direct pointer. The scene search forwards to the pointer overload, which makes
 * the null check for both. Without a list the text goes to the log only, and the caller gets no
 * result.
 */
#include "game/shell/ScreenToast.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/RenderMessage.h"

namespace game::shell {

using Assets::Script::Rendering::RenderMessage;

void ScreenToast::Show(const std::string& text) {
    engine::Log::Info("Told the player: " + text);
    Show(engine::SceneManager::FindComponent<RenderMessage>(), text, "ScreenToast");
}

void ScreenToast::Show(const engine::NodeRef& toastList, const std::string& text) {
    engine::Node* list = toastList.get();
    auto* toasts = list ? list->GetComponent<RenderMessage>() : nullptr;
    if (!toasts) {
        // The text is part of the log line, so a message the player never saw can still be read
        // there.
        engine::Log::Error("The toast list is missing; not shown: " + text);
        return;
    }
    toasts->AddMessage(text);
}

void ScreenToast::Show(RenderMessage* toasts, const std::string& text, const std::string& owner) {
    if (toasts) toasts->AddMessage(text);
    else engine::Log::Warning(owner + ": no toast list for \"" + text + "\".");
}

}  // namespace game::shell
