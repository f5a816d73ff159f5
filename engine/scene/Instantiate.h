#pragma once
#include "engine/scene/Node.h"

namespace engine {

// Template copy: a deep copy of `source` (its rect, flags, children and every
// registered component with its declared fields) placed last under `parent`.
// References that point inside the copied subtree are remapped to the copy;
// others keep pointing where they did. Names are kept. The copy's components
// wake inside the call (Awake, then OnEnable where shown). Components of
// unregistered types are left out (logged). Null when `source` or `parent`
// is destroyed.
Node* Instantiate(const Node& source, Node& parent);

}  // namespace engine
