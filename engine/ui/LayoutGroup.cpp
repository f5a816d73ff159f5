/*
 * Lines up a node's children in a column, a row or a grid. Each Place reads the node's world rect,
 * walks the children in order past inactive and destroyed ones, and gives each a rect measured
 * from the top left, with y growing downwards. With fitContent the node itself is then resized
 * along one axis to hold them, which is why that step comes last.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Puts a child's top-left corner at (x, y) of the parent with size (w, h),
// anchored to the parent's top left.
void PlaceChild(Node& child, float x, float y, float w, float h) {
    // Both anchors sit on one corner, so a size that used to follow the parent becomes fixed once
    // the child is placed.
    RectSpec placed;
    placed.anchorMin = {0, 0};
    placed.anchorMax = {0, 0};
    placed.offsetMin = {x, y};
    placed.offsetMax = {x + w, y + h};
    if (!(child.rect() == placed)) child.SetRect(placed);
}

Rect SizeIn(const Node& child, const Rect& parent) { return child.rect().Resolve(parent); }

// Grows or shrinks the node (keeping its top-left corner) to `extent` along one axis.
void Fit(Node& node, bool verticalAxis, float extent) {
    RectSpec placed = node.rect();
    // A node without a parent is measured against the reference canvas.
    Rect parent = node.parent() ? node.parent()->WorldRect() : Rect{0, 0, kReferenceWidth, kReferenceHeight};
    Rect now = placed.Resolve(parent);
    if (verticalAxis) {
        float delta = extent - now.height;
        // The tolerance keeps rounding noise from rewriting the rect on each pass.
        if (std::fabs(delta) < 0.01f) return;
        // Moving only the far edge changes the size by exactly delta, whatever the anchors are.
        placed.offsetMax.y += delta;
    } else {
        float delta = extent - now.width;
        if (std::fabs(delta) < 0.01f) return;
        placed.offsetMax.x += delta;
    }
    node.SetRect(placed);
}

}  // namespace

void LayoutGroup::Arrange() {
    if (node()) Place();
}

void VerticalLayout::Place() {
    Node& n = *node();
    Rect self = n.WorldRect();
    float y = paddingTop;
    bool first = true;
    for (const auto& c : n.children()) {
        if (!c->activeSelf() || c->destroyed()) continue;
        // Spacing goes before each placed child but the first, so hidden children leave no gap.
        if (!first) y += spacing;
        first = false;
        Rect size = SizeIn(*c, self);
        PlaceChild(*c, paddingLeft, y, size.width, size.height);
        y += size.height;
    }
    if (fitContent) Fit(n, true, y + paddingBottom);
}

void HorizontalLayout::Place() {
    Node& n = *node();
    Rect self = n.WorldRect();
    float x = paddingLeft;
    bool first = true;
    for (const auto& c : n.children()) {
        if (!c->activeSelf() || c->destroyed()) continue;
        if (!first) x += spacing;
        first = false;
        Rect size = SizeIn(*c, self);
        PlaceChild(*c, x, paddingTop, size.width, size.height);
        x += size.width;
    }
    if (fitContent) Fit(n, false, x + paddingRight);
}

void GridLayout::Place() {
    Node& n = *node();
    Rect self = n.WorldRect();
    int cols = columns;
    if (cols <= 0) {
        // A row of n cells has n - 1 gaps, so one extra spacing makes the division come out even:
        // width 320, cells of 100, spacing 10 and no padding give 330 / 110, so 3 columns.
        float room = self.width - paddingLeft - paddingRight + spacing;
        // Both lower bounds of 1 matter: they keep this division and the later ones by cols away
        // from zero.
        cols = std::max(1, static_cast<int>(std::floor(room / std::max(1.0f, cellWidth + spacing))));
    }
    int i = 0;
    for (const auto& c : n.children()) {
        if (!c->activeSelf() || c->destroyed()) continue;
        int row = i / cols, col = i % cols;
        PlaceChild(*c, paddingLeft + col * (cellWidth + spacing), paddingTop + row * (cellHeight + spacingY), cellWidth,
                   cellHeight);
        ++i;
    }
    // Rounds up, so 7 cells in 3 columns make 3 rows, and no cells make none.
    int rows = (i + cols - 1) / cols;
    if (fitContent) Fit(n, true, paddingTop + paddingBottom + rows * cellHeight + std::max(0, rows - 1) * spacingY);
}

}  // namespace engine
