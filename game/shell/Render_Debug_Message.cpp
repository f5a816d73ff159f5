/*
 * Appends one line of text to an on-screen list: the bound method checks its two scene nodes,
 * copies the template row into the container and writes the text on the copy.
 */
#include "game/shell/Render_Debug_Message.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/RowList.h"
#include "game/shell/SceneParts.h"

namespace Assets::Script::Rendering {

void Render_Debug_Message::RenderDebugMessage(const std::string& text) {
    if (!game::shell::SceneParts::Check("Render_Debug_Message", {{"DebugMessage", static_cast<bool>(DebugMessage)},
                                                                 {"DebugConsole", static_cast<bool>(DebugConsole)}}))
        return;
    // The RowList is a temporary that carries two pointers; the new row sits in the container's
    // tree and outlives it.
    engine::Node* row = game::shell::RowList(DebugMessage.get(), DebugConsole.get()).Add();
    if (!row) return;
    // FindText searches shown nodes, which suits Add's default of a shown row. A row without such
    // a label still stays in the list.
    if (auto* label = game::shell::SceneParts::FindText(*row)) label->SetText(text);
}

}  // namespace Assets::Script::Rendering

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Rendering::Render_Debug_Message, "Render_Debug_Message")
ENGINE_BUTTON_METHOD_TEXT_NAMED(Assets::Script::Rendering::Render_Debug_Message, RenderDebugMessage,
                                "Render_Debug_Message.RenderDebugMessage");
