/*
 * Hangs its node under another parent and rewrites its rectangle so that it does not move on the
 * screen.
 */
#include "game/production/PartMount.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

ENGINE_REGISTER_COMPONENT(PartMount)

void PartMount::Awake() {
    engine::Node* target = into.get();
    if (!target) {
        engine::Log::Warning("PartMount: " + node()->name() + " has nowhere to go; it stays where it is.");
        return;
    }
    if (target == node()->parent()) return;
    // It keeps its place on the screen, wherever its new parent sits.
    const engine::Rect before = node()->WorldRect();
    if (!node()->SetParent(target)) return;
    const engine::Rect frame = target->WorldRect();
    engine::RectSpec placed;
    placed.anchorMin = placed.anchorMax = {0, 0};
    // A node at x 300 under a frame at x 250 gets offset 50; with width 100 its far edge is at
    // 150.
    placed.offsetMin = {before.x - frame.x, before.y - frame.y};
    placed.offsetMax = {placed.offsetMin.x + before.width, placed.offsetMin.y + before.height};
    node()->SetRect(placed);
}
