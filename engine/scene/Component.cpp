/*
 * Gives a component its liveness handle and ties its routines to RoutineRunner. While self_ is
 * set, alive() is true; once the node resets it during destruction, weak handles expire and
 * StartRoutine refuses.
 */
#include "engine/scene/Component.h"

#include <typeindex>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/ComponentCalls.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {

// Must not delete: the node's unique_ptr owns the object, so an owning handle would free it twice.
Component::Component() : self_(this, [](Component*) {}) {}

Component::~Component() {
    // A root dropped by its owner without Destroy must not leave routines behind.
    RoutineRunner::Instance().StopAll(*this);
}

void Component::StartRoutine(Routine routine) {
    if (!routine) return;
    // node_ is null until Node::Attach sets it, so a call from a constructor is refused too and
    // logged with "?".
    if (!alive() || !node_ || !node_->activeInHierarchy()) {
        Log::Warning("A routine was not started: its host \"" + (node_ ? node_->name() : std::string("?")) +
                     "\" is hidden or destroyed.");
        return;
    }
    RoutineRunner::Instance().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { RoutineRunner::Instance().StopAll(*this); }

namespace detail {
void LogCallbackFailure(const Component& c, const char* what, const char* error) {
    std::string where = c.node() ? c.node()->name() : std::string("?");
    Log::Error(std::string(what) + " of " + ComponentTypeName(typeid(c)) + " on \"" + where + "\" failed: " + error);
}
}  // namespace detail

}  // namespace engine
