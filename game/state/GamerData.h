#pragma once
#include "engine/scene/Component.h"
#include "game/state/GameType.h"
#include "game/state/Observable.h"

namespace Assets::Script {

// The player singleton; "Physical" notifies on its observable.
class GamerData : public engine::Component {
public:
    static GamerData& Instance();

    void Awake() override;
    // The player's stamina becomes a new property on the same observable and
    // key: its watchers stay but hear nothing of the change.
    void ReplacePhysical(float physical);

    Observable _observable;
    GameType Game;
};

}  // namespace Assets::Script
