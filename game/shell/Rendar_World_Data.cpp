/*
 * Keeps two labels in step with the world's money and knowledge. Redraw reads both values directly
 * and serves the first drawing as well as the restore notice. Between those, each label has its
 * own watcher, which writes just the value that changed. OnDestroy removes the watchers from the
 * shared world object.
 */
#include "game/shell/Rendar_World_Data.h"

#include "engine/core/MainThread.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instance.h"
#include "game/shell/SceneParts.h"
#include "game/state/RestoreNotice.h"
#include "game/state/World_Data.h"

namespace Assets::Script::Rendering {

using Assets::Script::World::World_Data;

void Rendar_World_Data::ExecuteOnMainThread(std::function<void()> action) {
    engine::ExecuteOnMainThread(std::move(action), LifeToken());
}

void Rendar_World_Data::Awake() {
    game::state::RestoreNotice::Listen(LifeToken(), [this] { Redraw(); });
}

void Rendar_World_Data::Start() {
    if (!game::shell::SceneParts::Check("Rendar_World_Data", {{"MoneyText", static_cast<bool>(MoneyText)},
                                                              {"knowledgeText", static_cast<bool>(knowledgeText)}}))
        return;
    // Draws before the watchers are added, since they report changes and not the value already
    // there.
    Redraw();
    auto& world = World_Data::Instance();
    observableMoney = world._observable.WatchAs<float>("Money", [this](float, float now) {
        // The new number is copied into the action, so a delayed run does not read the world
        // again. The label is tested inside because it may have gone by then.
        ExecuteOnMainThread([this, now] {
            if (MoneyText) MoneyText->SetText(engine::NumberText::Float(now));
        });
    });
    observableKnowledge = world._observable.WatchAs<float>("knowledge", [this](float, float now) {
        ExecuteOnMainThread([this, now] {
            if (knowledgeText) knowledgeText->SetText(engine::NumberText::Float(now));
        });
    });
}

void Rendar_World_Data::Redraw() {
    auto& world = World_Data::Instance();
    // Each label is handled alone, so a missing label or value does not stop the other. The tests
    // are needed here because Awake subscribes before Start has checked the parts.
    if (MoneyText && world.Money) MoneyText->SetText(engine::NumberText::Float(world.Money->Value()));
    if (knowledgeText && world.knowledge) knowledgeText->SetText(engine::NumberText::Float(world.knowledge->Value()));
}

void Rendar_World_Data::OnDestroy() {
    // The world singleton outlives the hub; take back exactly our two watchers.
    if (auto* world = engine::ExistingInstance<World_Data>()) {
        if (observableMoney) world->_observable.Unwatch("Money", observableMoney);
        if (observableKnowledge) world->_observable.Unwatch("knowledge", observableKnowledge);
    }
    observableMoney.reset();
    observableKnowledge.reset();
}

}  // namespace Assets::Script::Rendering

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Rendering::Rendar_World_Data, "Rendar_World_Data")
