#pragma once
#include <memory>
#include <string>
#include "engine/scene/Component.h"

#include "game/state/Observable.h"

namespace Assets::Script {

// The clock singleton: the clock text notifies under "Timer". Null until a
// new game or a restore makes it.
class World_Timer : public engine::Component {
public:
    static World_Timer& Instance();

    void Awake() override;
    // The clock becomes a new property on the same observable and key: its
    // watchers stay but hear nothing of the change.
    void ReplaceClock(std::string clockText);

    Observable _observable;
    std::shared_ptr<ObservableProperty<std::string>> Timer;
};

}  // namespace Assets::Script
