/*
 * Draws sliders and input fields from the painter's rects, lines, triangles and labels. KnobRect
 * and CaretRect work out positions from the widget and its rect alone, and the Draw methods use
 * them for what they paint. For an input field everything is placed on one string, the text with
 * the composition inserted at the caret. Positions in it are counted in characters and become byte
 * offsets through utf8::Offset before a prefix is cut and measured.
 */
#include "engine/render/WidgetPainter.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Utf8.h"

namespace engine::render {

namespace {

// A rect narrower than both paddings gives width 0, not a negative one.
RectF Inner(const InputField&, const RectF& rect) {
    const float pad = WidgetPainter::kInputPadding;
    return {rect.x + pad, rect.y, std::max(0.0f, rect.w - 2 * pad), rect.h};
}

// Left edge of the one line the field shows, given its full width.
float LineStart(const InputField& f, const RectF& inner, int width) {
    // With inner.x 10, inner.w 100 and a text 40 wide, the line starts at 40 when centred and at
    // 70 when right-aligned.
    int h = HorizontalPart(f.alignment);
    if (h == 1) return inner.x + (inner.w - static_cast<float>(width)) / 2;
    if (h == 2) return inner.x + inner.w - static_cast<float>(width);
    return inner.x;
}

// Text "abcd" with caret 2 and composition "xy" gives "abxycd".
std::string Shown(const InputField& f) {
    // The composition shows at the caret until the input method commits it.
    std::size_t at = utf8::Offset(f.text(), static_cast<std::size_t>(f.caret()));
    return f.text().substr(0, at) + f.composition() + f.text().substr(at);
}

}  // namespace

namespace {
RectF Track(const RectF& rect) {
    // A rect 60 high gets a track of 20; one 12 high gets the minimum of 6, not 4.
    const float trackH = std::max(6.0f, rect.h / 3);
    return {rect.x, rect.y + (rect.h - trackH) / 2, rect.w, trackH};
}
}  // namespace

RectF WidgetPainter::KnobRect(const Slider& s, const RectF& rect) {
    const RectF track = Track(rect);
    const float knob = std::min(rect.h, 64.0f);
    // The value places the knob's centre, so at either end half of it hangs past the track. On a
    // track at x 0 and 200 wide, value 0.25 and a knob of 40 give a left edge of 30.
    return {track.x + track.w * s.normalizedValue() - knob / 2, rect.y + (rect.h - knob) / 2, knob, knob};
}

void WidgetPainter::Draw(Painter& p, const Slider& s, const RectF& rect) {
    const RectF track = Track(rect);
    Color dim = s.interactable ? Color::White() : Color{1, 1, 1, 0.5f};
    p.FillRect(track, s.backgroundColor * dim);
    p.FillRect({track.x, track.y, track.w * s.normalizedValue(), track.h}, s.fillColor * dim);
    const RectF handle = KnobRect(s, rect);
    const float r = handle.w / 2;
    p.FillTriangles(RingSector(handle.x + r, handle.y + r, r, 0, 1.0f, 32), s.handleColor * dim);
}

RectF WidgetPainter::CaretRect(const InputField& f, const RectF& rect) {
    RectF inner = Inner(f, rect);
    std::string shown = Shown(f);
    int width = TextRasterizer::MeasureWidth(shown, f.fontSize);
    // The caret stands inside the composition: with caret 2 and composition cursor 1 in "abxycd",
    // the width of "abx" is measured.
    std::size_t upto = utf8::Offset(shown, static_cast<std::size_t>(f.caret() + f.compositionCursor()));
    float x = LineStart(f, inner, width) +
              static_cast<float>(TextRasterizer::MeasureWidth(shown.substr(0, upto), f.fontSize));
    float h = static_cast<float>(f.fontSize) * 1.2f;
    return {x, inner.y + (inner.h - h) / 2, 3, h};
}

void WidgetPainter::Draw(Painter& p, const InputField& f, const RectF& rect) {
    RectF inner = Inner(f, rect);
    TextStyle style;
    style.size = f.fontSize;
    style.wrap = false;
    // Typed tags must show as typed, and MeasureWidth takes plain text, so parsing them would put
    // the caret and selection out of step with the label.
    style.rich = false;
    // One line, aligned on the field's own anchor but always centred vertically.
    style.align = static_cast<TextAnchor>(3 + HorizontalPart(f.alignment));
    std::string shown = Shown(f);
    // Every path below has to reach the PopClip at the end, or the clip would stay in force for
    // later widgets.
    p.PushClip(rect);
    if (shown.empty()) {
        if (!f.placeholder.empty()) {
            style.color = f.placeholderColor;
            p.DrawText(f.placeholder, style, inner);
        }
    } else {
        int width = TextRasterizer::MeasureWidth(shown, f.fontSize);
        float x0 = LineStart(f, inner, width);
        float lineH = static_cast<float>(f.fontSize) * 1.2f, y = inner.y + (inner.h - lineH) / 2;
        auto xAt = [&](int chars) {
            return x0 + static_cast<float>(TextRasterizer::MeasureWidth(
                            shown.substr(0, utf8::Offset(shown, static_cast<std::size_t>(chars))), f.fontSize));
        };
        if (f.focused() && f.hasSelection()) {
            int lo = std::min(f.caret(), f.selectionAnchor()), hi = std::max(f.caret(), f.selectionAnchor());
            int comp = static_cast<int>(utf8::Length(f.composition()));
            // Characters after the caret sit further right by the composition.
            auto shift = [&](int c) { return c > f.caret() ? c + comp : c; };
            // With caret 2, anchor 4 and a composition of two characters, 2 stays and 4 becomes 6,
            // so the highlight covers the composition too. It is filled before the text so that
            // the glyphs lie on top.
            p.FillRect({xAt(shift(lo)), y, xAt(shift(hi)) - xAt(shift(lo)), lineH}, {0.6f, 0.8f, 1.0f, 0.6f});
        }
        style.color = f.textColor;
        p.DrawText(shown, style, inner);
        if (!f.composition().empty()) {
            float a = xAt(f.caret()), b = xAt(f.caret() + static_cast<int>(utf8::Length(f.composition())));
            p.DrawLine(a, y + lineH, b, y + lineH, f.textColor, 2);
        }
    }
    if (f.focused()) {
        const int64_t now = NowMs();
        if ((now / kCaretBlinkMs) % 2 == 0) p.FillRect(CaretRect(f, rect), f.textColor);
        // Reports the next multiple of kCaretBlinkMs, when the caret flips. Were the period 500,
        // at 1200 the caret would show (1200 / 500 = 2, even) and the next change would be at
        // 1500.
        p.ChangesAt((now / kCaretBlinkMs + 1) * kCaretBlinkMs);
    }
    p.PopClip();
}

}  // namespace engine::render
