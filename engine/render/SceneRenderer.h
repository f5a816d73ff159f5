#pragma once
#include <cstdint>
#include <optional>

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
    // Draws only when the picture would differ from the last one drawn (or
    // after Invalidate); returns whether it drew.
    bool RenderIfChanged(Node& root, const Color& background = Color::Black());
    // The target lost its picture (window exposed, resized): draw next time.
    void Invalidate() { drawn_.reset(); }
    // When the picture changes with time alone (a caret blinks), if it does.
    std::optional<int64_t> NextChangeMs() const { return painter_.nextChangeMs(); }
    Painter& painter() { return painter_; }

private:
    void DrawNode(Node& node);
    uint64_t Fingerprint(Node& root, const Color& background);
    std::optional<uint64_t> drawn_;
    Painter painter_;
};

RectF ToRectF(const engine::Rect& r);

}  // namespace engine::render
