#pragma once
#include <memory>
#include "engine/scene/Component.h"

#include "game/state/Observable.h"

namespace Assets::Script::World {

// Money and knowledge points, notifying under "Money" and "knowledge". Both
// null until a new game or a restore makes them.
class World_Data : public engine::Component {
public:
    static World_Data& Instance();

    void Awake() override;
    // Money and knowledge become new properties on the same observable and
    // keys: their watchers stay but hear nothing of the change.
    void ReplaceValues(float money, float knowledgePoints);

    Observable _observable;
    std::shared_ptr<ObservableProperty<float>> Money;
    std::shared_ptr<ObservableProperty<float>> knowledge;
};

}  // namespace Assets::Script::World
