#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Animator.h"

namespace Assets::Script::Utility {

// A door animation that an event of its own clip freezes on the current frame.
class Door : public engine::Component {
public:
    void Start() override;
    void endPlay();

    engine::ComponentRef<engine::Animator> ani;
};

}  // namespace Assets::Script::Utility
