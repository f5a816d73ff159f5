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

    Observable _observable;
    GameType Game;
};

}  // namespace Assets::Script
