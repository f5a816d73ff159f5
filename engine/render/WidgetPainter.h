#pragma once
#include <cstdint>

#include "engine/render/Painter.h"

namespace engine {
class Slider;
class InputField;
}  // namespace engine

namespace engine::render {

// Draws the widgets that have more to them than a sprite or a label.
class WidgetPainter {
public:
    static void Draw(Painter& p, const Slider& slider, const RectF& rect);
    // Text (or placeholder), selection, composition and caret.
    static void Draw(Painter& p, const InputField& field, const RectF& rect);
    // Where the caret of the field sits (for the input method's candidate window).
    static RectF CaretRect(const InputField& field, const RectF& rect);
    // The slider's round knob, which stands half past the track at either end.
    static RectF KnobRect(const Slider& slider, const RectF& rect);
    static constexpr float kInputPadding = 16;
    static constexpr int64_t kCaretBlinkMs = 500;
};

}  // namespace engine::render
