/*
 * Shows messages as items that are hidden and reused rather than destroyed. AddMessage takes an
 * item from the pool or clones the template, fills it in and starts a timer for it; when that
 * fires, the item returns to the pool. currentMessageCount rises and falls with these lives, and
 * at zero the whole node is hidden.
 */
#include "game/shell/RenderMessage.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/SceneParts.h"

namespace Assets::Script::Rendering {

void RenderMessage::AddMessage(const std::string& message) {
    if (!game::shell::SceneParts::Check("RenderMessage", {{"messageTemplate", static_cast<bool>(messageTemplate)},
                                                          {"contentParent", static_cast<bool>(contentParent)}}))
        return;
    node()->SetActive(true);

    engine::NodeRef item;
    // Pooled items whose node has gone are dropped on the way, so the loop ends with a usable item
    // or an empty pool.
    while (!messagePool.empty() && !item) {
        item = messagePool.front();
        messagePool.erase(messagePool.begin());
    }
    if (!item) item = engine::Instantiate(*messageTemplate, *contentParent);
    if (!item) return;

    if (auto* label = game::shell::SceneParts::FindText(*item)) label->SetText(message);
    item->SetActive(true);
    contentParent->SetActive(true);
    StartLife(item);
    ++currentMessageCount;
}

void RenderMessage::StartLife(engine::NodeRef item) {
    auto& timers = engine::TimerService::Instance();
    // The callback needs the id that Create has yet to return, so both share a cell that is filled
    // right after.
    auto id = std::make_shared<engine::TimerService::Id>(0);
    *id = timers.Create([this, life = LifeToken(), id, item] {
        // Removed at the first firing, before the life check, so the timer also goes when the list
        // no longer exists.
        engine::TimerService::Instance().Remove(*id);
        if (life.expired()) return;
        lives_.erase(std::remove(lives_.begin(), lives_.end(), *id), lives_.end());
        DelayedDestroyMessage(item);
    });
    const auto ms = static_cast<int64_t>(MESSAGE_LIFETIME * 1000);
    timers.Start(*id, ms, ms);
    lives_.push_back(*id);
}

void RenderMessage::DelayedDestroyMessage(const engine::NodeRef& item) {
    if (item) {
        item->SetActive(false);
        messagePool.push_back(item);
    }
    // Counted down even if the item has gone, because AddMessage counted it; otherwise the list
    // would never reach zero and hide.
    --currentMessageCount;
    if (currentMessageCount <= 0) node()->SetActive(false);
}

void RenderMessage::CheckIfShouldDeactivate() {
    if (currentMessageCount <= 0) node()->SetActive(false);
}

// The count starts at 0, so this also hides a list that the scene shows before its first toast.
void RenderMessage::Update() { CheckIfShouldDeactivate(); }

void RenderMessage::OnDestroy() {
    // Toasts live with the hub: pending lives end with the list.
    auto& timers = engine::TimerService::Instance();
    for (auto id : lives_) timers.Remove(id);
    lives_.clear();
}

}  // namespace Assets::Script::Rendering

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Rendering::RenderMessage, "RenderMessage")
ENGINE_BUTTON_METHOD_TEXT_NAMED(Assets::Script::Rendering::RenderMessage, AddMessage, "RenderMessage.AddMessage");
