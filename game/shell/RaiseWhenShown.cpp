/*
 * Orders sibling panels by moving them among their parent's children, where a later sibling lies
 * over an earlier one. Raising and the test for being covered both depend on ceiling(): without a
 * valid one, nothing moves and nothing counts as covered. Toggle uses that test to choose between
 * raising and hiding.
 */
#include "game/shell/RaiseWhenShown.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeQuery.h"

ENGINE_REGISTER_COMPONENT(RaiseWhenShown)

engine::Node* RaiseWhenShown::ceiling() const {
    engine::Node* top = under.get();
    if (top && top->parent() == lifted()->parent()) return top;
    engine::Log::Warning("RaiseWhenShown: " + node()->name() + " has no sibling to stay under; it keeps its place.");
    return nullptr;
}

void RaiseWhenShown::Raise() {
    engine::Node* top = ceiling();
    if (!top) return;
    const int at = lifted()->siblingIndex();
    // With the panel at 1 and the ceiling at 5, the target is 4: taking the panel out shifts the
    // ceiling to 4, and putting it back at 4 returns the ceiling to 5.
    const int below = top->siblingIndex() - 1;
    // Taken out from under the others, it goes in just below the ceiling.
    if (at < below) lifted()->SetSiblingIndex(below);
}

bool RaiseWhenShown::covered() const {
    engine::Node* top = ceiling();
    if (!top) return false;
    engine::Node* parent = lifted()->parent();
    for (int i = lifted()->siblingIndex() + 1; i < top->siblingIndex(); ++i) {
        engine::Node* over = parent->child(static_cast<std::size_t>(i));
        if (over && over->activeSelf() && !engine::NodeQuery::InOrder<RaiseWhenShown>(*over).empty()) return true;
    }
    return false;
}

void RaiseWhenShown::Toggle() {
    // Showing is enough here, as OnEnable does the raising.
    if (!node()->activeSelf()) node()->SetActive(true);
    else if (covered()) Raise();
    else node()->SetActive(false);
}

void RaiseWhenShown::Forward(engine::Node& shown) {
    if (!shown.activeInHierarchy()) return;
    if (auto* panel = shown.GetComponent<RaiseWhenShown>()) panel->Raise();
}
