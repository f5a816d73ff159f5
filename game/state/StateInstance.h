#pragma once
#include "engine/scene/Instance.h"

namespace game::state {

// Find-or-create of a state singleton under its scene-object name. The first
// one made claims the place (in Awake) and survives scene loads; a later
// duplicate removes its own scene object.
template <class T>
T& StateInstance(const char* objectName) {
    return engine::Instance<T>(objectName);
}

}  // namespace game::state
