/*
 * Walks a node tree and turns each live component it knows into calls on the painter. The same
 * walk serves two passes: Fingerprint runs it while the painter hashes instead of drawing, and
 * Render runs it for real. RenderIfChanged does the first, compares the hash with the one kept in
 * drawn_, and goes on to the second only if they differ or drawn_ is empty. Whatever affects the
 * picture therefore has to pass through the painter in both passes.
 */
#include "engine/render/SceneRenderer.h"

#include <SDL.h>

#include "engine/render/ChartPainter.h"
#include "engine/render/WidgetPainter.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/RingChart.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::render {

RectF ToRectF(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

namespace {

// Methods without a case of their own are filled horizontally.
FillKind KindOf(Image::FillMethod m) {
    switch (m) {
        case Image::FillMethod::Vertical: return FillKind::Vertical;
        case Image::FillMethod::Radial360: return FillKind::Radial360;
        default: return FillKind::Horizontal;
    }
}

// wrapWidth, fitWidth and fitHeight keep their defaults of 0 here; the node's rect goes to
// DrawText as a separate argument.
TextStyle StyleOf(const Text& t) {
    TextStyle s;
    s.size = t.fontSize;
    s.color = t.color;
    s.align = t.alignment;
    s.wrap = t.wrap;
    s.rich = t.richText;
    s.lineSpacing = t.lineSpacing;
    return s;
}

}  // namespace

void SceneRenderer::Render(Node& root, const Color& background) {
    SDL_Renderer* r = painter_.renderer();
    SDL_SetRenderDrawColor(r, background.R8(), background.G8(), background.B8(), background.A8());
    SDL_RenderClear(r);
    DrawNode(root);
    painter_.EndFrame();
}

uint64_t SceneRenderer::Fingerprint(Node& root, const Color& background) {
    painter_.BeginFingerprint();
    // The clear colour is not part of the tree, so a small rect carries it into the hash. Without
    // it, a change of background alone would not cause a redraw.
    painter_.FillRect({0, 0, 1, 1}, background);
    DrawNode(root);
    return painter_.EndFingerprint();
}

bool SceneRenderer::RenderIfChanged(Node& root, const Color& background) {
    const uint64_t print = Fingerprint(root, background);
    if (drawn_ && *drawn_ == print) return false;
    Render(root, background);
    drawn_ = print;
    return true;
}

void SceneRenderer::DrawNode(Node& node) {
    if (!node.activeSelf() || node.destroyed()) return;
    const RectF rect = ToRectF(node.WorldRect());
    const Button* button = nullptr;
    const ScrollList* scroll = nullptr;
    // A pass of its own before drawing: an image may stand before its button in the list and still
    // needs the tint, and layout groups must arrange before the children's rects are read below.
    // With several buttons or scroll lists, the last live one counts.
    for (const auto& c : node.components()) {
        if (!c->alive()) continue;
        if (auto* b = dynamic_cast<const Button*>(c.get())) button = b;
        if (auto* l = dynamic_cast<LayoutGroup*>(c.get())) l->Arrange();
        if (auto* s = dynamic_cast<const ScrollList*>(c.get())) scroll = s;
    }
    for (const auto& c : node.components()) {
        Component* comp = c.get();
        if (!comp->alive()) continue;
        if (auto* img = dynamic_cast<const Image*>(comp)) {
            Color color = button ? img->color * button->CurrentTint() : img->color;
            if (img->type == Image::Type::Filled)
                painter_.DrawFilled(img->sprite, rect, color, KindOf(img->fillMethod), img->fillAmount, img->fillOrigin,
                                    img->fillClockwise);
            else painter_.DrawSprite(img->sprite, rect, color);
        } else if (auto* text = dynamic_cast<const Text*>(comp)) {
            painter_.DrawText(text->text(), StyleOf(*text), rect);
        } else if (auto* slider = dynamic_cast<const Slider*>(comp)) {
            WidgetPainter::Draw(painter_, *slider, rect);
        } else if (auto* field = dynamic_cast<const InputField*>(comp)) {
            WidgetPainter::Draw(painter_, *field, rect);
        } else if (auto* ring = dynamic_cast<const RingChart*>(comp)) {
            ChartPainter::Draw(painter_, *ring, rect);
        } else if (auto* bar = dynamic_cast<const BarChart*>(comp)) {
            ChartPainter::Draw(painter_, *bar, rect);
        } else if (auto* radar = dynamic_cast<const RadarChart*>(comp)) {
            ChartPainter::Draw(painter_, *radar, rect);
        }
    }
    // Pushed after the node's own components are drawn, so the clip applies to the children alone.
    // The pop tests the same pointer, which keeps the clip stack balanced.
    if (scroll) painter_.PushClip(rect);
    for (std::size_t i = 0; i < node.childCount(); ++i)
        if (Node* child = node.child(i)) DrawNode(*child);
    if (scroll) painter_.PopClip();
}

}  // namespace engine::render
