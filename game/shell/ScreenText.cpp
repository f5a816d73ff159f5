/*
 * Sets and finds labels while tolerating absent ones: a missing label is skipped, and a null node
 * or an empty search gives null.
 */
#include "game/shell/ScreenText.h"

#include "engine/scene/NodeQuery.h"

namespace game::shell {

void ScreenText::Set(const engine::ComponentRef<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

engine::Text* ScreenText::First(engine::Node* node, engine::FindMode mode) {
    if (!node) return nullptr;
    auto texts = engine::NodeQuery::InOrder<engine::Text>(*node, mode);
    return texts.empty() ? nullptr : texts.front();
}

}  // namespace game::shell
