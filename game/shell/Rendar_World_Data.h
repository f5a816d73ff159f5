#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Text.h"
#include "game/state/Observable.h"

namespace Assets::Script::Rendering {

// The HUD's money and knowledge labels: drawn once at start, then on every
// change of "Money" and "knowledge", always on the main thread.
class Rendar_World_Data : public engine::Component {
public:
    engine::ComponentRef<engine::Text> MoneyText;
    engine::ComponentRef<engine::Text> knowledgeText;

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("MoneyText", &Rendar_World_Data::MoneyText),
                               engine::json::Field("knowledgeText", &Rendar_World_Data::knowledgeText));
    }

    void Awake() override;  // listens for restores
    void Start() override;
    void OnDestroy() override;
    // Draws the current money and knowledge (a restore replaces both without
    // telling their watchers).
    void Redraw();

    // Runs at once on the main thread, else hands the action there; dropped
    // when this panel is gone by then.
    void ExecuteOnMainThread(std::function<void()> action);

private:
    Observable::Handle observableMoney;
    Observable::Handle observableKnowledge;
};

}  // namespace Assets::Script::Rendering
