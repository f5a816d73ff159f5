#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/time/TimerService.h"

namespace Assets::Script::Rendering {

// The hub's toast list. Each toast shows for 5 s; hidden items are reused,
// oldest first, and the list hides itself once it is empty. A toast's life
// runs on the engine clock, not on the list, so it ends on time even while
// the list (or a panel above it) is hidden.
class RenderMessage : public engine::Component {
public:
    static constexpr double MESSAGE_LIFETIME = 5.0;

    engine::NodeRef messageTemplate;  // one item, with a label among its children
    engine::NodeRef contentParent;    // where the items go

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("messageTemplate", &RenderMessage::messageTemplate),
                               engine::json::Field("contentParent", &RenderMessage::contentParent));
    }

    // Shows one toast (rich text allowed). Main thread.
    void AddMessage(const std::string& message);

    void Update() override;
    void OnDestroy() override;

    int currentMessageCount = 0;
    std::size_t PoolSize() const { return messagePool.size(); }

private:
    void StartLife(engine::NodeRef item);
    void DelayedDestroyMessage(const engine::NodeRef& item);
    void CheckIfShouldDeactivate();

    std::vector<engine::NodeRef> messagePool;
    std::vector<engine::TimerService::Id> lives_;
};

}  // namespace Assets::Script::Rendering
