#pragma once
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace engine::render {

// Draws a node tree in reference pixels: depth first, parent before
// children, only shown nodes; each node's widgets in its world rect. Scroll
// lists clip their children. The caller sets up the target and its scaling.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer) : painter_(renderer) {}

    // Clears to `background` and draws the tree.
    void Render(Node& root, const Color& background = Color::Black());
    Painter& painter() { return painter_; }

private:
    void DrawNode(Node& node);
    Painter painter_;
};

RectF ToRectF(const engine::Rect& r);

}  // namespace engine::render
